/*
 * Opens the secondary windows for the main window and ties them to its logic and study. Long-lived
 * windows are built by an accessor at the first request, then kept by pointer and shown again,
 * while the others are made for a single use. The room dialogue's logic calls back into this
 * object through the `PortPièce` methods, which pass its requests on to the main window, the
 * editor or another window. Much of the wiring is done by lambdas that read the study or a
 * callback when they run, not when they are created.
 */
#include "mainwindow/ui/annexes_qt.h"

#include "core/dossier_programme.h"
#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "core/ui/genre_fenetre.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/tube_etude.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "floorheating/ui/frm_calculs_plancher.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/etude.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/services_paroi.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "mainwindow/ui/frm_splash.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QWidget>

#include <cmath>

FenêtresAnnexesQt::FenêtresAnnexesQt(FenêtrePrincipale& logique, QWidget* parent)
    : m_logique(logique)
    , m_parent(parent)
{
}

// Defined here because the header only declares `ServicesParoiFenêtre`, and the `unique_ptr` needs
// the complete class to delete it. The windows held by raw pointers are not deleted by this
// destructor.
FenêtresAnnexesQt::~FenêtresAnnexesQt() = default;

bool FenêtresAnnexesQt::montreAccueil()
{
    Frm_Splash accueil(m_parent);
    accueil.exec();
    // Read after `exec()` has returned, so it is the choice as the person left it, and before the
    // local window is destroyed.
    return accueil.nePlusAfficher();
}

Frm_Parametrage& FenêtresAnnexesQt::paramétrage()
{
    // The pointer is never set back to null, so the window must not be deleted, or delete itself
    // on closing, while this object is in use. The same holds for the other windows kept this way.
    if (!m_paramétrage)
        m_paramétrage = new Frm_Parametrage(m_logique, m_parent);
    return *m_paramétrage;
}

void FenêtresAnnexesQt::montreParamétrage()
{
    paramétrage().montre();
}

void FenêtresAnnexesQt::montreVidéoAide()
{
    // Le dessin en cours est sauvegardé (sauvegarde automatique) avant le chargement du
    // lecteur multimédia : rien de ce qui n'est pas enregistré ne se perd par ce bouton.
    Frm_Camera vidéo(m_logique.messages(), m_parent, [this] { m_logique.fichier().SauvegardeAutomatique(); });
    // The window is a local object: it lives only until `montre()` returns.
    vidéo.montre();
}

Frm_ParoiExtSelection& FenêtresAnnexesQt::dialogueParoi()
{
    if (!m_dialogueParoi) {
        Etude& étude = m_logique.étude;
        // Created before the dialogue, which is handed these services, and kept as a member so
        // that they outlast this call.
        m_servicesParoi = std::make_unique<ServicesParoiFenêtre>(m_logique);
        m_servicesParoi->brancheBibliothèque([this](ModeBibliothèque mode) {
            // Tested at each request, so the callback may be connected, or replaced, after the
            // dialogue has been created.
            if (m_bibliothèque)
                m_bibliothèque(mode);
        });
        // Captures `this` because `m_dialogueParoi` is still null here: it is assigned just below,
        // and read when the library is opened.
        m_servicesParoi->branchePontsThermiques([this] {
            Etude& é = m_logique.étude;
            return ChoisitPontThermique(m_dialogueParoi, é.ouvertures, m_logique.messages(),
                                        é.plan.communs.couleurInterface());
        });
        m_dialogueParoi = new Frm_ParoiExtSelection(étude.plan, étude.déperditions, *m_servicesParoi, m_parent);
    }
    return *m_dialogueParoi;
}

void FenêtresAnnexesQt::montreDialogueParoi(int k)
{
    ModèlePlan& plan = m_logique.étude.plan;
    plan.ObjetSélectionné = qint16(k);
    Frm_ParoiExtSelection& dialogue = dialogueParoi();
    // Without a screen converter, or with an index outside the slots, the dialogue still opens but
    // is not placed beside the wall. Slot 0 is accepted here, unlike in `montreDialoguePièce`.
    if (m_versÉcran && k >= 0 && k < plan.nombreEmplacements()) {
        // Le mur sur l'écran : le dialogue s'ouvre à côté, sans le couvrir.
        const VuePlan& vue = plan.vue;
        const QPoint a = m_versÉcran(vue.canevasX(plan.ObjetX1[k].nombre()), vue.canevasY(plan.ObjetY1[k].nombre()));
        const QPoint b = m_versÉcran(vue.canevasX(plan.ObjetX2[k].nombre()), vue.canevasY(plan.ObjetY2[k].nombre()));
        // A wall drawn from right to left or upwards gives a rectangle of negative size: from x =
        // 300 to x = 100, the width is below zero. `normalized()` swaps the edges, so the
        // placement does not depend on the direction of drawing.
        OuvreÀCôtéDe(dialogue, QRect(a, b).normalized());
    }
    dialogue.montre();
}

void FenêtresAnnexesQt::fermeDialogueParois()
{
    // Tests the pointer rather than calling `dialogueParoi()`, which would create the dialogue
    // just to close it.
    if (m_dialogueParoi)
        m_dialogueParoi->fermeSiOuvert();
}

Frm_PiecesIdentification& FenêtresAnnexesQt::dialoguePièce()
{
    if (!m_dialoguePièce) {
        Etude& étude = m_logique.étude;
        // Receives this object as its port (`*this`), and must exist before the dialogue, which is
        // built on it.
        m_éditionPièce = std::make_unique<ÉditionPièce>(
            étude.plan, étude.déperditions, étude.identification, étude.plancherChauffant.typesPlancherChauffant,
            étude.paramétrage, étude.FeuillePropriétés, m_logique.messages(), *this);
        m_dialoguePièce = new Frm_PiecesIdentification(
            *m_éditionPièce, [this] { return m_logique.étude.plan.communs.couleurInterface(); }, m_parent);
    }
    return *m_dialoguePièce;
}

void FenêtresAnnexesQt::montreDialoguePièce(int k)
{
    ModèlePlan& plan = m_logique.étude.plan;
    // Slot 0 and indexes outside the slots are refused before anything changes: the selection
    // stays as it was and no dialogue is created.
    if (k < 1 || k >= plan.nombreEmplacements())
        return;
    plan.ObjetSélectionné = qint16(k);
    plan.copieCourant(k);
    dialoguePièce().montre();
}

bool FenêtresAnnexesQt::plancherChauffant() const
{
    return m_logique.état.PlancherChauffantCoché;
}

void FenêtresAnnexesQt::montreBoutonPropriétés(bool visible)
{
    m_logique.montreBoutonPropriétés(visible);
}

void FenêtresAnnexesQt::supprimeSurface(int k)
{
    ModèlePlan& plan = m_logique.étude.plan;
    if (k == plan.IndiceObjetEnCours()) {
        // La surface qu'on vient de fermer n'est encore que le patron : il est vidé, et la
        // fermeture n'ajoute rien.
        plan.videPatron();
        // This path does not go through the editor, so it resets the selection and asks for the
        // redraw itself.
        plan.ObjetSélectionné = 0;
        m_logique.Redessine();
        return;
    }
    m_logique.éditeur.SupprimeObjet(k);
}

void FenêtresAnnexesQt::Redessine()
{
    m_logique.Redessine();
}

void FenêtresAnnexesQt::AfficheCôtéAlignement(int côté)
{
    m_logique.éditeur.AfficheCôtéAlignement(côté);
}

void FenêtresAnnexesQt::montreTypesPlancher()
{
    Etude& étude = m_logique.étude;
    // The tube catalogue is loaded again at each opening. Once the room dialogue exists, it is the
    // parent in place of the main one.
    OuvreFenêtrePlanchers(étude.plancherChauffant.typesPlancherChauffant,
                          m_dialoguePièce ? static_cast<QWidget*>(m_dialoguePièce) : m_parent, &m_logique.messages(),
                          TubeDeLÉtude(étude.plan, étude.paramétrage.matièreTube,
                                       CatalogueTubes::chargeDossierProgramme()));
}

std::optional<QString> FenêtresAnnexesQt::choisitCoefficientB(bool plafond)
{
    // Stays without a value unless one of the two targets is called, so the caller can tell
    // "nothing chosen" from an empty text. The targets capture this local variable by reference:
    // they must not be called once this method has returned.
    std::optional<QString> choisi;
    CiblesCoefficientB cibles;
    cibles.plancher = [&](const QString& b) { choisi = b; };
    cibles.plafond = [&](const QString& b) { choisi = b; };
    Etude& étude = m_logique.étude;
    Frm_Calculb::ouvre(plafond ? OrigineCoefficientB::PiècePlafond : OrigineCoefficientB::PiècePlancher, cibles,
                       étude.plan.drapeaux, étude.plan.communs.couleurInterface(), m_logique.messages(),
                       m_dialoguePièce ? static_cast<QWidget*>(m_dialoguePièce) : m_parent);
    return choisi;
}

Frm_RoseDesVents& FenêtresAnnexesQt::roseDesVents()
{
    if (!m_roseDesVents) {
        // The interface colour is passed as a function, so the window can ask for the current one
        // instead of keeping the one it was created with.
        m_roseDesVents = new Frm_RoseDesVents(
            m_logique.étude.solaire, m_logique.étude.déperditions,
            [this] { return m_logique.étude.plan.communs.couleurInterface(); }, m_logique.messages(),
            m_parent);
        m_roseDesVents->brancheÉtudeImprimée([this] { return m_logique.étudeImprimée(); });
    }
    return *m_roseDesVents;
}

void FenêtresAnnexesQt::montreRoseDesVents()
{
    roseDesVents().montre();
}

void FenêtresAnnexesQt::créeRoseDesVents()
{
    // Un nouveau dessin ne la recrée pas : elle garde sa vue et ses cases cochées.
    roseDesVents();
}

Frm_Deperditions& FenêtresAnnexesQt::déperditions()
{
    if (!m_déperditions) {
        Etude& étude = m_logique.étude;
        ServicesDéperditions services;
        services.écritDernierSite = [this] { m_logique.écritDernierSite(); };
        // La boîte d'aide de la fenêtre principale suit le site (sa minuterie la montre).
        services.recalculeToutesPièces = [this] {
            m_logique.RecalculeToutesPièces();
            m_logique.suitLeSiteDansLAide();
        };
        m_déperditions = new Frm_Deperditions(étude.plan, étude.déperditions, étude.paramétrage,
                                              étude.identification.pièce, m_logique.messages(), services, m_parent);
        // Connected once, by address: the property sheet must stay the same object in the study
        // for as long as this window uses it, so a new drawing has to refill it in place.
        m_déperditions->logique().brancheGrillePropriétés(&étude.FeuillePropriétés);
    }
    return *m_déperditions;
}

void FenêtresAnnexesQt::montreDéperditions()
{
    déperditions().montre();
}

void FenêtresAnnexesQt::CalculPlancher()
{
    Etude& étude = m_logique.étude;
    // Gathered afresh for each calculation, so that changes made since the last one to the
    // settings, the site or the program folder's files are taken into account. The plan itself is
    // passed by pointer, not copied.
    EntréesCalculBoucles e;
    e.plan = &étude.plan;
    e.rayonCourbure = RayonCourbureCalcul(étude.plan, étude.paramétrage);
    e.températureSolMaximale = étude.paramétrage.défauts.DéfautTempératureSol;
    e.températureExtérieure = étude.déperditions.températureExtérieure();
    e.planchers = LitPlanchersIniDossierProgramme();
    e.catalogue = CatalogueTubes::chargeDossierProgramme();
    e.couleurInterface = étude.plan.communs.couleurInterface();
    e.cheminRemise = DossierProgramme::chemin(QStringLiteral("\\") + TextesBoucles::FichierRemise);
    // The last function captures only `this`, not `e` or `étude`, so it does not depend on this
    // method's local variables.
    LanceCalculBoucles(e, m_logique.messages(), m_parent,
                       [this] { m_logique.écritAide(TextesBoucles::AideFermeture); });
}
