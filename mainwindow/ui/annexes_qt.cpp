#include "mainwindow/ui/annexes_qt.h"

#include "core/dossier_programme.h"
#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "core/ui/dialogue_provisoire.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "heatloss/ui/frm_deperditions.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/etude.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "mainwindow/ui/frm_splash.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QWidget>

#include <cmath>

FenêtresAnnexesQt::FenêtresAnnexesQt(FenêtrePrincipale& logique, QWidget* parent)
    : m_logique(logique)
    , m_parent(parent)
{
}

FenêtresAnnexesQt::~FenêtresAnnexesQt() = default;

bool FenêtresAnnexesQt::montreAccueil()
{
    Frm_Splash accueil(m_parent);
    accueil.exec();
    return accueil.nePlusAfficher();
}

Frm_Parametrage& FenêtresAnnexesQt::paramétrage()
{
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
    vidéo.montre();
}

QString FenêtresAnnexesQt::texteProvisoireParoi(int k) const
{
    const ModèlePlan& plan = m_logique.étude.plan;
    if (!plan.estObjet(k) && k != plan.IndiceObjetEnCours())
        return {};
    const double dx = plan.ObjetX2.at(k).nombre() - plan.ObjetX1.at(k).nombre();
    const double dy = plan.ObjetY2.at(k).nombre() - plan.ObjetY1.at(k).nombre();
    QString longueur = FormatMasque(std::hypot(dx, dy) / 100, QStringLiteral("###,##0.00"));
    longueur.replace(u',', u'.');
    return QStringLiteral("%1 n° %2, longueur %3 m : enregistré tel qu'il est tracé. Ses parties, ses hauteurs "
                          "et ses baies se donneront dans la fenêtre d'identification des parois, qui n'est pas "
                          "encore disponible.")
        .arg(plan.ObjetType.at(k).texte())
        .arg(k)
        .arg(longueur);
}

QString FenêtresAnnexesQt::texteProvisoirePièce(int k) const
{
    const ModèlePlan& plan = m_logique.étude.plan;
    if (k < 0 || k >= plan.nombreEmplacements())
        return {};
    const std::optional<EnregistrementPièce> pièce = LitEnregistrementPièce(plan.ObjetPièce.at(k));
    const QString nom = pièce ? pièce->nom : QString();
    return QStringLiteral("« %1 » est enregistrée avec les valeurs par défaut du paramétrage. Son type, ses "
                          "températures, son plancher et son plafond se donneront dans la fenêtre "
                          "d'identification des pièces, qui n'est pas encore disponible.")
        .arg(nom);
}

void FenêtresAnnexesQt::montreDialogueParoi(int k)
{
    MontreDialogueProvisoire(m_parent, QStringLiteral("Identification des parois"), texteProvisoireParoi(k));
}

void FenêtresAnnexesQt::montreDialoguePièce(int k)
{
    MontreDialogueProvisoire(m_parent, QStringLiteral("Identification des pièces"), texteProvisoirePièce(k));
}

Frm_RoseDesVents& FenêtresAnnexesQt::roseDesVents()
{
    if (!m_roseDesVents)
        m_roseDesVents = new Frm_RoseDesVents(
            m_logique.étude.solaire, m_logique.étude.déperditions,
            [this] { return m_logique.étude.plan.communs.couleurInterface(); }, m_logique.messages(),
            m_parent);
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
        services.écritDernierSite = [this] { EcritDeperditionsIni(m_logique.étude, m_logique.messages()); };
        m_déperditions = new Frm_Deperditions(étude.plan, étude.déperditions, étude.paramétrage,
                                              étude.identification.pièce, m_logique.messages(), services, m_parent);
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
    EntréesCalculBoucles e;
    e.plan = &étude.plan;
    // Le rayon des réglages (m) tant que la fenêtre de paramétrage ne l'a pas encore posé.
    e.rayonCourbure = étude.plan.communs.RayonCourbure != 0 ? étude.plan.communs.RayonCourbure
                                                             : ValeurSaisie(étude.paramétrage.distances[2]) * 100;
    e.températureSolMaximale = étude.paramétrage.défauts.DéfautTempératureSol;
    e.températureExtérieure = étude.déperditions.températureExtérieure();
    e.planchers = LitPlanchersIniDossierProgramme();
    e.catalogue = CatalogueTubes::chargeDossierProgramme();
    e.couleurInterface = étude.plan.communs.couleurInterface();
    e.cheminRemise = DossierProgramme::chemin(QStringLiteral("\\") + TextesBoucles::FichierRemise);
    LanceCalculBoucles(e, m_logique.messages(), m_parent,
                       [this] { m_logique.écritAide(TextesBoucles::AideFermeture); });
}
