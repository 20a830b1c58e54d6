/*
 * Checks printing from the toolbar button down to the bytes of a PDF. The session hands its page
 * drawing to a window object that prints straight to a file, so that object must be connected
 * before the button is pressed. A second test calls the page printing directly with inputs that
 * give nothing to print, and expects a refusal and no file.
 */
#include "editor/plan_essai.h"

#include "core/grille.h"
#include "core/messages.h"
#include "core/plan_model.h"
#include "editor/barre_outils.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"
#include "editor/session_editeur.h"
#include "editor/ui/impression_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

// Les fenêtres de l'éditeur imprimant sans dialogue dans un fichier PDF.
struct ImpressionPdf : FenêtresÉditeur {
    QString fichier;
    // Counted because réussie keeps only the result of the last call: a button press that printed
    // twice would otherwise go unnoticed.
    int impressions = 0;
    bool réussie = false;
    void imprimePlan(const DessinPage& dessin) override
    {
        ++impressions;
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        réussie = ImprimePage(imprimante, QSize(640, 420), dessin, QStringLiteral("Étude « Maison », imprimée le 17/12/2026"));
    }
};

TEST(ImpressionPlan, UnePageEnPdfParPression)
{
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    const QString pdf = QStringLiteral(OMBRELIS_ARTEFACTS "/plan_imprime.pdf");
    // A PDF left by an earlier run would satisfy the existence and size checks below even if
    // nothing had been printed.
    QFile::remove(pdf);

    struct PortEssai : PortÉditeur {
        MessagesScriptés boîte;
        Messages& messages() override { return boîte; }
    } port;
    ModèlePlan plan;
    Grille propriétés(50, 2, 0, 0);
    SessionÉditeur session(plan, propriétés, port);
    plan.vue.fixeZoom(3);
    plan.vue.DéfilementH = 0;
    plan.vue.DéfilementV = 0;
    Ajoute(plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 100, 100, 2000, 100, 9498256, 4));
    Ajoute(plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 2000, 100, 2000, 1800, 9498256, 4));
    Ajoute(plan, Ligne(TypesObjets::Cloison, QStringLiteral("Cloison"), 1000, 100, 1000, 1800, 14772545, 2));
    Ajoute(plan, Texte(QStringLiteral("Séjour"), 300, 600));

    ImpressionPdf impression;
    impression.fichier = pdf;
    session.brancheFenêtres(&impression);
    session.Command1_Click(BoutonBarre::Imprimer);

    EXPECT_EQ(impression.impressions, 1);
    EXPECT_TRUE(impression.réussie);
    const QFileInfo info(pdf);
    ASSERT_TRUE(info.exists());
    EXPECT_GT(info.size(), 1000);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    EXPECT_TRUE(octets.startsWith("%PDF"));
    // Pages are counted in the raw bytes; the character required after "/Page" keeps "/Type
    // /Pages", the page tree node, out of the total.
    EXPECT_EQ(octets.count("/Type /Page\n") + octets.count("/Type /Page\r") + octets.count("/Type /Page "), 1)
        << "une seule page";
    EXPECT_TRUE(port.boîte.montrés().isEmpty());
}

TEST(ImpressionPlan, RienDImpriméSansDessin)
{
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    const QString pdf = QStringLiteral(OMBRELIS_ARTEFACTS "/plan_non_imprime.pdf");
    QFile::remove(pdf);
    struct Cas {
        const char* quoi;
        QSize taille;
        DessinPage dessin;
    };
    // Each case has one reason to refuse: the drawing returns false, the canvas is 0 x 0 although
    // its drawing returns true, or the DessinPage is default-constructed.
    const QList<Cas> cas = {
        {"rien de dessiné", QSize(200, 100), [](SurfaceDessin&) { return false; }},
        {"canevas sans surface", QSize(0, 0), [](SurfaceDessin&) { return true; }},
        {"pas de dessin", QSize(200, 100), DessinPage()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        EXPECT_FALSE(ImprimePage(imprimante, c.taille, c.dessin, QString()));
        // Checked on each pass because the cases share one path: the trace then names the first
        // case that left a file.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
