/*
 * Opens the Vestrane launcher on a trial program folder and passes it to an examination callback.
 * Both public functions build a LanceurDEssai, which writes the studies to disk, creates the
 * window with services that start nothing, and shows it; one then selects a single tab by code,
 * the other clicks through the tab bar. The window lives only as long as the call, so the callback
 * must not keep a reference to it.
 */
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
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct LanceurMuet : LanceurProcessus {
    bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
};
struct OuvreurMuet : OuvreurDocument {
    bool ouvre(const QString&) override { return true; }
};

// Le registre de deux études et quelques dossiers d'études du dossier programme d'essai.
void ÉcritLesÉtudes(const DossierEssai& dossier)
{
    // Five consecutive strings make one study, so the ten describe two; the quotes are part of the
    // stored text.
    dossier.écrit(FichierRegistreÉtudes,
                  {QStringLiteral("\"R2\""), QStringLiteral("\"Dumas-Lefèvre\""),
                   QStringLiteral("\"Chauffage d'une maison individuelle\""), QStringLiteral("\"\""),
                   QStringLiteral("\"2023\""), QStringLiteral("\"R1\""), QStringLiteral("\"Durand\""),
                   QStringLiteral("\"Maison\""), QStringLiteral("\"DCE\""), QStringLiteral("\"2022\"")});
    QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));
    for (const char* nom : {"Maison Durand.dep", "Bureaux.dep", "Plan du rez-de-chaussée.vec"})
        dossier.écritOctets(QStringLiteral("Dossiers/") + QString::fromUtf8(nom), "x");
}

// Le lanceur ouvert comme son programme l'ouvre, sur le dossier programme d'essai : montré à
// sa taille de départ.
struct LanceurDEssai {
    LanceurMuet lanceur;
    OuvreurMuet ouvreur;
    QTemporaryDir exécutables;
    // Declared last because its services refer to the members above. The comma expression in its
    // initialiser writes the study files before the window is constructed.
    Frm_Lanceur fenêtre;
    LanceurDEssai(const DossierEssai& dossier, Messages& messages)
        : fenêtre((ÉcritLesÉtudes(dossier), ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()}))
    {
        fenêtre.show();
    }
};

} // namespace

void OuvreLanceur(const DossierEssai& dossier, Messages& messages, int onglet, const ExamenFenêtre& examen)
{
    LanceurDEssai l(dossier, messages);
    l.fenêtre.montreOnglet(Onglet(onglet));
    QApplication::processEvents();
    examen(l.fenêtre);
}

void ParcourtLesOngletsDuLanceur(const DossierEssai& dossier, Messages& messages,
                                 const std::function<void(QWidget& fenêtre, int onglet)>& examen)
{
    LanceurDEssai l(dossier, messages);
    (void)QTest::qWaitForWindowExposed(&l.fenêtre);
    QTabBar* barre = l.fenêtre.barreOnglets();
    for (int onglet = 0; onglet < barre->count(); ++onglet) {
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(onglet).center());
        QApplication::processEvents();
        // Passes the tab the window reports, not the loop index, so a click that failed to change
        // tabs is visible to the examination.
        examen(l.fenêtre, int(l.fenêtre.ongletMontré()));
    }
}
