#include "mainwindow/ui/annexes_qt.h"

#include "core/dossier_programme.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "mainwindow/ui/frm_splash.h"

#include <QWidget>

FenetresAnnexesQt::FenetresAnnexesQt(FenêtrePrincipale& logique, QWidget* parent)
    : m_logique(logique)
    , m_parent(parent)
{
}

FenetresAnnexesQt::~FenetresAnnexesQt() = default;

bool FenetresAnnexesQt::montreAccueil()
{
    Frm_Splash accueil(m_parent);
    accueil.exec();
    return accueil.nePlusAfficher();
}

Frm_Parametrage& FenetresAnnexesQt::paramétrage()
{
    if (!m_paramétrage)
        m_paramétrage = new Frm_Parametrage(m_logique, m_parent);
    return *m_paramétrage;
}

void FenetresAnnexesQt::montreParamétrage()
{
    paramétrage().montre();
}

void FenetresAnnexesQt::montreVidéoAide()
{
    Frm_Camera vidéo(m_logique.messages, m_parent);
    vidéo.montre();
}
