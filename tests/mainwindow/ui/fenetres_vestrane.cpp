#include "fenetres_vestrane.h"

#include "../dossier_essai.h"

#include "core/messages.h"
#include "core/processus.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/registre_etudes.h"
#include "launcher/textes_aide.h"
#include "launcher/ui/fenetre_lanceur.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

void OuvreLanceur(const DossierEssai& dossier, Messages& messages, int onglet, const ExamenFenêtre& examen)
{
    struct LanceurMuet : LanceurProcessus {
        bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
    } lanceur;
    struct OuvreurMuet : OuvreurDocument {
        bool ouvre(const QString&) override { return true; }
    } ouvreur;
    dossier.écrit(FichierRegistreÉtudes,
                  {QStringLiteral("\"R2\""), QStringLiteral("\"Dumas-Lefèvre\""),
                   QStringLiteral("\"Chauffage d'une maison individuelle\""), QStringLiteral("\"\""),
                   QStringLiteral("\"2023\""), QStringLiteral("\"R1\""), QStringLiteral("\"Durand\""),
                   QStringLiteral("\"Maison\""), QStringLiteral("\"DCE\""), QStringLiteral("\"2022\"")});
    QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));
    for (const char* nom : {"Maison Durand.dep", "Bureaux.dep", "Plan du rez-de-chaussée.vec"})
        dossier.écritOctets(QStringLiteral("Dossiers/") + QString::fromUtf8(nom), "x");
    QTemporaryDir exécutables;
    Frm_Lanceur fenêtre(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    fenêtre.show();
    fenêtre.montreOnglet(Onglet(onglet));
    QApplication::processEvents();
    examen(fenêtre);
}
