/*
 * Joins the plan editor to the study and the window: the editor calls back through PortÉditeur,
 * and the overrides answer from the study, record display state in état, or forward to the
 * plugged-in annex windows. File commands and annex windows fall back to objects owned here, so
 * both pointers stay non-null once construction ends. Clock, measuring and repaint hooks are
 * optional and tested before use. Help text is stored by écritAide and assembled for display by
 * aideMontrée.
 */
#include "mainwindow/fenetre_principale.h"

#include "core/conversion_entier.h"
#include "mainwindow/etude.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "mainwindow/reglages.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "floorheating/calcul_boucles.h"
#include "floorheating/locaux_boucles.h"
#include "floorheating/trace_refuse.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/recueil_parois.h"

// Declaration order builds éditeur before m_messages and the fallback objects, so the editor's
// constructor must not call back through the port it receives here.
FenêtrePrincipale::FenêtrePrincipale(Etude& e, Messages& m)
    : étude(e)
    , éditeur(e.plan, e.FeuillePropriétés, *this)
    , m_messages(m)
    , m_fichierAbsent(std::make_unique<CommandesFichierAbsentes>(m))
    , m_annexesVides(std::make_unique<FenêtresAnnexes>())
{
    m_fichier = m_fichierAbsent.get();
    m_annexes = m_annexesVides.get();
    m_chrono.start();
}

FenêtrePrincipale::~FenêtrePrincipale() = default;

ÉtudeImprimée FenêtrePrincipale::étudeImprimée() const
{
    const QString& nom = état.NomFichierCourant;
    // The default name means no file yet, so it is passed on as an empty name instead of being
    // printed as a real one.
    return ÉtudeDuDessin(nom == NomDessinSansFichier() ? QString() : nom, QDate::currentDate());
}

void FenêtrePrincipale::brancheFichier(CommandesFichierDessin* fichier)
{
    m_fichier = fichier ? fichier : m_fichierAbsent.get();
}

void FenêtrePrincipale::brancheAnnexes(FenêtresAnnexes* annexes)
{
    m_annexes = annexes ? annexes : m_annexesVides.get();
}

qint64 FenêtrePrincipale::maintenant() const
{
    // Without a plugged-in clock, time counts in milliseconds from construction. Values from the
    // two clocks are not comparable, so a clock should be set before any time is stored.
    return m_horloge ? m_horloge() : m_chrono.elapsed();
}

bool FenêtrePrincipale::dessinModifié() const
{
    return m_suivi.modifié(étude);
}

void FenêtrePrincipale::marqueDessinEnregistré()
{
    m_suivi.marque(étude);
}

void FenêtrePrincipale::Redessine()
{
    éditeur.Redessine();
    if (m_redessin)
        m_redessin();
}

void FenêtrePrincipale::effaceCanevas()
{
    if (m_canevas)
        m_canevas->efface();
    éditeur.coucheAOublier();
}

double FenêtrePrincipale::largeurTexteBoîte(const QString& texte) const
{
    // The qualified call reaches the base class's own measure; an unqualified one would call this
    // override again without end.
    return m_mesureBoîte ? m_mesureBoîte(texte) : PortÉditeur::largeurTexteBoîte(texte);
}

QSizeF FenêtrePrincipale::tailleÉtiquette(const QString& texte) const
{
    return m_mesureÉtiquette ? m_mesureÉtiquette(texte) : PortÉditeur::tailleÉtiquette(texte);
}

std::optional<double> FenêtrePrincipale::surfaceMenuiserie(const QString& désignation) const
{
    // The index is rebuilt on each call, so it follows the current grid. u is filled by the search
    // but dropped here; nullopt tells an unknown joinery from one with a surface of 0.
    const RecueilIndexé recueil(étude.déperditions.RecueilParois());
    double surface = 0, u = 0;
    if (!ChercheSurfaceMenuiserie(recueil, désignation, surface, u))
        return std::nullopt;
    return surface;
}

int FenêtrePrincipale::nombreTypesBaies() const
{
    // Truncates instead of rounding: a stored 2.9 counts as 2 types.
    return EnEntierBorné<int>(ValeurNumérique(étude.déperditions.parois.NombreTypesBaies), Arrondi::VersZéro);
}

void FenêtrePrincipale::HScroll1_Change(int n)
{
    état.barrePartiesParoiValeur = n;
    éditeur.HScroll1_Change(n);
}

DéfautsParamétrage FenêtrePrincipale::défautsParamétrage() const
{
    return étude.paramétrage.défauts;
}

DistancesPose FenêtrePrincipale::distancesPose() const
{
    return {étude.paramétrage.distances[0], étude.paramétrage.distances[1]};
}

ChoixDialoguePièce FenêtrePrincipale::choixDialoguePièce() const
{
    return {étude.identification.perméabilités.texte(), étude.identification.ventilations.texte(),
            étude.plancherChauffant.typesPlancherChauffant.texte()};
}

void FenêtrePrincipale::montreDialogueParoi(int k)
{
    annexes().montreDialogueParoi(k);
}

// An index that is not yet an object is a room still being traced, so its key comes from the
// current outline, not from stored data. The key must go before the dialog opens, or an earlier
// room with the same outline would silence its warnings.
void FenêtrePrincipale::montreDialoguePièce(int k)
{
    // Ce qui ne compte pas dans les pertes d'une pièce se dit une fois par changement du
    // plan ; le dialogue d'une pièce le rappelle dans une ligne, sans message. La pièce qu'on
    // vient de tracer est nouvelle : ce qui a été dit d'une autre à sa place ne compte pas.
    if (!étude.plan.estObjet(k))
        étude.déperditions.avertissementsMontrés.remove(
            ClefDeContour(SommetsPièce(étude.plan.CourantX1.texte(), étude.plan.CourantY1.texte())));
    annexes().montreDialoguePièce(k);
}

TypeChauffage FenêtrePrincipale::typeChauffage() const
{
    return {état.PlancherChauffantCoché, état.RadiateurCoché};
}

void FenêtrePrincipale::Command4_Click()
{
    éditeur.Command4_Click();
}

int FenêtrePrincipale::matièreTubeParamétrage() const
{
    return étude.paramétrage.matièreTube;
}

std::optional<QString> FenêtrePrincipale::refusCalculBoucle(int k) const
{
    // Ce que le calcul des boucles dira du tube, au rayon de courbure qu'il prend.
    const LocauxPlan locaux(étude.plan);
    return ParcoursVérifié(locaux, k, RayonCourbureCalcul(étude.plan, étude.paramétrage)).refus;
}

void FenêtrePrincipale::montreVidéoAide()
{
    annexes().montreVidéoAide();
}

void FenêtrePrincipale::CalculPlancher()
{
    annexes().CalculPlancher();
}

void FenêtrePrincipale::montreRoseDesVents()
{
    annexes().montreRoseDesVents();
}

void FenêtrePrincipale::ImportImage()
{
    if (!m_dialoguesImage) {
        annexes().ImportImage();
        return;
    }
    // The leading :: picks the free function, not this method. Any result other than Importée
    // leaves the buttons and the drawing as they were.
    if (::ImportImage(étude.plan, *m_dialoguesImage, m_lectureImage, m_messages) == IssueImportImage::Importée) {
        activeBouton(BoutonBarre::ÉchelleFond, true);
        activeBouton(BoutonBarre::EffacerImage, true);
        Redessine();
    }
}

void FenêtrePrincipale::assureParamétrage()
{
    // Loading again would run the initialisation over settings already changed in the study.
    if (m_paramétrageChargé)
        return;
    InitialiseParamétrage(étude.paramétrage, m_paramétrageGénéral, messages());
    m_paramétrageChargé = true;
}

void FenêtrePrincipale::écritDernierSite()
{
    m_dernierSite.écrit(étude, messages());
}

QString TitreProgramme()
{
    return QStringLiteral("Ombrelis");
}

namespace TextesAide {

QString NouveauDessin()
{
    return QStringLiteral("Pour commencer, tracer la périphérie extérieure du groupe de locaux chauffés."
                          " Le tracé correspond aux côtés intérieurs des parois, côté chaud.\n"
                          "Lancer la commande \"Mur Ext.\", pour commencer.");
}

QString Paramétrage()
{
    return QStringLiteral("Cliquer sur un trait ou dans une surface, pour afficher ses caractéristiques via la "
                          "commande \"Propriétés\" qui apparait sous le panneau de commandes.");
}

QString Collecteur()
{
    return QStringLiteral("Orienter le collecteur et saisir sa longueur, (en mètre), dans la fenêtre mobile : "
                          "Longueur = nb circuits x 0.10 m.");
}

QString SiteÀChoisir()
{
    return QStringLiteral("Aucune perte de chaleur n'est calculée tant que le site de l'étude n'est pas choisi : "
                          "clic droit sur la grille des propriétés, « Site de l'étude… ».");
}

} // namespace TextesAide

void FenêtrePrincipale::suitLeSiteDansLAide()
{
    // Must match, separator included, what écritAide appends; otherwise the old reminder would
    // stay and a second one could follow it.
    const QString rappel = QStringLiteral("\r\n") + TextesAide::SiteÀChoisir();
    QString texte = état.texteAide;
    if (texte.endsWith(rappel))
        texte.chop(rappel.size());
    // Goes back through écritAide, which decides afresh whether the reminder is needed, so one
    // call covers both a site just chosen and one just removed.
    écritAide(texte);
}

QString FenêtrePrincipale::aideMontrée() const
{
    const ÉtatÉditeur& é = éditeur.état();
    // While the box takes typed input, the raw text is returned, so no added line gets mixed with
    // the angle being entered.
    if (état.aideModifiable)
        return état.texteAide;
    // The lines stack in a fixed order: autosave failure, then magnet or laying grid, then the
    // command's text. They are added to a copy, so état.texteAide never accumulates them.
    QString aide = é.AimantEnGras
        ? (é.grilleDePose() ? AideGrilleDePose() : AideAimantArmé()) + QStringLiteral("\r\n") + état.texteAide
        : état.texteAide;
    // Une sauvegarde automatique qui échoue reste dite en tête, où la personne regarde,
    // quelle que soit l'aide de la commande.
    if (!état.échecSauvegardeAutomatique.isEmpty())
        aide.prepend(état.échecSauvegardeAutomatique + QStringLiteral("\r\n"));
    return aide;
}

void FenêtrePrincipale::écritAide(const QString& texte)
{
    état.texteAide = texte;
    if (étude.déperditions.siteChoisi())
        return;
    const ModèlePlan& plan = étude.plan;
    // Objects count from 1 and the slot in progress is left out: with an index of 4, only 1, 2 and
    // 3 are examined, so a room still being traced does not trigger the reminder.
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (!plan.ObjetPièce.at(k).isEmpty()) {
            // One room is enough; returning here keeps the reminder from being added once per
            // room.
            état.texteAide += QStringLiteral("\r\n") + TextesAide::SiteÀChoisir();
            return;
        }
}
