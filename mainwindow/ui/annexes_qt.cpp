#include "mainwindow/ui/annexes_qt.h"

#include "core/dossier_programme.h"
#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "core/ui/dialogue_provisoire.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/etude.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/services_paroi.h"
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

Frm_ParoiExtSelection& FenêtresAnnexesQt::dialogueParoi()
{
    if (!m_dialogueParoi) {
        Etude& étude = m_logique.étude;
        m_servicesParoi = std::make_unique<ServicesParoiFenêtre>(m_logique);
        m_servicesParoi->brancheBibliothèque([this](ModeBibliothèque mode) {
            if (m_bibliothèque)
                m_bibliothèque(mode);
        });
        m_dialogueParoi = new Frm_ParoiExtSelection(étude.plan, étude.déperditions, *m_servicesParoi, m_parent);
    }
    return *m_dialogueParoi;
}

void FenêtresAnnexesQt::montreDialogueParoi(int k)
{
    m_logique.étude.plan.ObjetSélectionné = qint16(k);
    dialogueParoi().montre();
}

void FenêtresAnnexesQt::fermeDialogueParois()
{
    if (m_dialogueParoi)
        m_dialogueParoi->fermeSiOuvert();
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
