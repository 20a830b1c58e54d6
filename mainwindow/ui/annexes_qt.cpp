#include "mainwindow/ui/annexes_qt.h"

#include "core/dossier_programme.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "mainwindow/ui/frm_splash.h"

#include <QWidget>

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
