// La grille des masques lointains de la fenêtre que la boussole de la barre d'outils ouvre
// dans la vraie fenêtre principale, une maison tracée comme on la trace :
// - la grille montre une cellule courante dès qu'elle s'ouvre : elle prend le clavier, que
//   « Masques lointains » soit cliqué à la souris ou pressé par Espace au clavier, ou que la
//   fenêtre soit rouverte sur elle ; les hauteurs tapées entrent dans la cellule ;
// - « Imprimer » en vue des masques met sur la page (un fichier PDF) la grille entière :
//   ses 72 lignes de hauteurs, chacune telle que la fenêtre la montre, sans la barre de
//   défilement ;
// - Échap et la case de fermeture font la même chose : la fenêtre change l'étude à mesure et
//   se cache ; une hauteur tapée sans être validée n'est jamais prise sans la question
//   « Des changements ont été faits dans cette fenêtre. Les garder ? » (Oui la valide comme
//   Entrée, Non l'abandonne, Annuler laisse la fenêtre ouverte sur elle).

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "commun/images_pdf.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_masques_lointains_clavier {

namespace {

const QString Question = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");

// La maison tracée, puis la fenêtre de la rose des vents ouverte par la boussole de la barre
// d'outils et menée par `mène` autant de fois qu'il y a de mènes.
struct Banc {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Frm_RoseDesVents* rose = nullptr;

    Banc()
    {
        TraceLesMursExtérieurs(f, dialogues);
        rose = f.fenêtre.findChild<Frm_RoseDesVents*>();
        f.messages.vide();
    }
    // Ouvre la fenêtre par la boussole ; `mène` la mène (et la ferme, ou non).
    void ouvre(const std::function<void(Frm_RoseDesVents&)>& mène)
    {
        ASSERT_NE(rose, nullptr);
        int vues = 0;
        dialogues.autre = [&](QWidget& w) {
            if (&w != rose)
                return false;
            ++vues;
            QApplication::setActiveWindow(rose);
            QApplication::processEvents();
            mène(*rose);
            if (rose->isVisible()) {
                ADD_FAILURE() << "la fenêtre est restée ouverte";
                rose->hide();
            }
            return true;
        };
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
        QApplication::processEvents();
        dialogues.autre = {};
        EXPECT_EQ(vues, 1);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
    const Grille& grille() const { return *rose->grilleMasques()->grille(); }
};

// Une touche à ce qui a le focus dans la fenêtre (à la fenêtre elle-même quand rien ne l'a),
// comme au clavier.
void Touche(Frm_RoseDesVents& rose, Qt::Key touche)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && rose.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&rose), touche);
    QApplication::processEvents();
}

// Une hauteur tapée au clavier sur la cellule courante : ses caractères, puis Entrée ou rien.
void TapeHauteur(const QString& texte, bool entrée)
{
    TexteAuFocus(texte);
    if (entrée)
        FrappeAuFocus(Qt::Key_Return, QStringLiteral("\r"));
}

} // namespace

// La grille qui s'ouvre prend le clavier : ouverte d'un clic, d'Espace au clavier, ou à la
// fenêtre rouverte sur elle ; la flèche haute y choisit la ligne au-dessus, la hauteur tapée
// puis Entrée entre dans la cellule.
TEST(MasquesLointainsClavier, LaGrilleQuiSOuvrePrendLeClavier)
{
    Banc b;
    const struct {
        const char* ouverture;
        int ligne; // la ligne tapée
        QString hauteur;
    } cas[] = {
        {"clic sur « Masques lointains »", 71, QStringLiteral("17.5")},
        {"Espace sur « Masques lointains »", 70, QStringLiteral("22")},
        {"fenêtre rouverte sur la grille", 69, QStringLiteral("30")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ouverture);
        b.ouvre([&](Frm_RoseDesVents& rose) {
            const std::string ouverture = c.ouverture;
            if (ouverture.starts_with("fenêtre rouverte")) {
                EXPECT_TRUE(rose.vueGrille()) << "fermée sur la grille, la fenêtre rouvre la rose";
            } else {
                // La rose d'abord (la fenêtre garde la vue où elle a été fermée).
                if (rose.vueGrille())
                    QTest::mouseClick(rose.boutonMasques(), Qt::LeftButton);
                ASSERT_FALSE(rose.vueGrille());
                if (ouverture.starts_with("clic")) {
                    QTest::mouseClick(rose.boutonMasques(), Qt::LeftButton);
                } else {
                    rose.boutonMasques()->setFocus();
                    QTest::keyClick(rose.boutonMasques(), Qt::Key_Space);
                }
            }
            QApplication::processEvents();
            ASSERT_TRUE(rose.vueGrille());
            EXPECT_EQ(QApplication::focusWidget(), rose.grilleMasques());
            // Vers la ligne voulue, par la flèche haute, depuis la cellule courante.
            while (b.grille().ligneCourante() > c.ligne) {
                const int avant = b.grille().ligneCourante();
                Touche(rose, Qt::Key_Up);
                ASSERT_EQ(b.grille().ligneCourante(), avant - 1) << "la flèche n'a pas atteint la grille";
            }
            TapeHauteur(c.hauteur, true);
            EXPECT_EQ(b.grille().texte(c.ligne, 1), c.hauteur);
            // Revenue à la rose puis à la grille au clavier, la grille reprend le clavier.
            if (ouverture.starts_with("Espace")) {
                QTest::keyClick(rose.boutonMasques(), Qt::Key_Space); // la rose
                ASSERT_FALSE(rose.vueGrille());
                rose.boutonMasques()->setFocus();
                QTest::keyClick(rose.boutonMasques(), Qt::Key_Space); // la grille
                ASSERT_TRUE(rose.vueGrille());
                EXPECT_EQ(QApplication::focusWidget(), rose.grilleMasques());
            }
            rose.close();
        });
    }
    // Rien de ce qui était tapé n'a été perdu ; aucun message.
    EXPECT_EQ(b.f.étude.solaire.FeuilleMasquesLointains.texte(71, 1), QStringLiteral("17.5"));
    EXPECT_EQ(b.f.étude.solaire.FeuilleMasquesLointains.texte(70, 1), QStringLiteral("22"));
    EXPECT_EQ(b.f.étude.solaire.FeuilleMasquesLointains.texte(69, 1), QStringLiteral("30"));
    EXPECT_TRUE(b.f.messages.montrés().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
}

// « Imprimer » en vue des masques : la page est la grille entière. Chaque ligne que la
// fenêtre montre, en haut de la grille puis en bas après l'avoir fait défiler par sa barre,
// est sur la page telle qu'elle se voit ; la page a la hauteur des 73 lignes, la largeur des
// deux colonnes, sans la barre de défilement.
TEST(MasquesLointainsClavier, LImpressionDeLaGrilleLaTientEntière)
{
    Banc b;
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("masques lointains.pdf"));
    QImage écranHaut, écranBas;
    QList<int> lignesHaut, lignesBas;
    QList<QRect> placesHaut, placesBas;
    int largeurColonnes = 0, largeurGrille = 0;
    bool imprimée = false;
    b.ouvre([&](Frm_RoseDesVents& rose) {
        rose.fixeImpression([&](const QImage& page) {
            QPrinter imprimante(QPrinter::HighResolution);
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(pdf);
            imprimée = Frm_RoseDesVents::ImprimeImage(imprimante, page, rose.logicalDpiX());
        });
        QTest::mouseClick(rose.boutonMasques(), Qt::LeftButton);
        VueGrille* vue = rose.grilleMasques();
        // Des hauteurs du Nord à l'Est et au Sud-Ouest, tapées comme on les tape.
        for (const auto& [ligne, hauteur] : {std::pair{1, "12.5"}, std::pair{2, "18"}, std::pair{19, "35"},
                                             std::pair{50, "8"}, std::pair{72, "88.5"}}) {
            ClicGrille(vue, ligne, 1);
            TapeHauteur(QString::fromUtf8(hauteur), true);
        }
        // La cellule courante au milieu, que ni le haut ni le bas de la grille ne montrent.
        ClicGrille(vue, 36, 1);
        auto* barre = vue->findChild<QScrollBar*>();
        ASSERT_NE(barre, nullptr);
        ASSERT_TRUE(barre->isVisible()) << "la grille entière se voit déjà";
        const auto relève = [&](QImage& image, QList<int>& lignes, QList<QRect>& places) {
            QApplication::processEvents();
            image = vue->grab().toImage();
            for (int l = 0; l < 73; ++l) {
                const QRect r = vue->rectangleCellule(l, 0).united(vue->rectangleCellule(l, 1));
                if (l != 36 && !r.isEmpty() && vue->zoneCellules().contains(r)) {
                    lignes << l;
                    places << r;
                }
            }
        };
        barre->triggerAction(QAbstractSlider::SliderToMinimum);
        relève(écranHaut, lignesHaut, placesHaut);
        barre->triggerAction(QAbstractSlider::SliderToMaximum);
        relève(écranBas, lignesBas, placesBas);
        largeurColonnes = vue->largeurColonnePixels(0) + vue->largeurColonnePixels(1);
        largeurGrille = vue->width();
        QTest::mouseClick(rose.boutonImprimer(), Qt::LeftButton);
        rose.close();
    });
    ASSERT_TRUE(imprimée);
    EXPECT_TRUE(lignesHaut.contains(1) && lignesHaut.contains(19) && lignesBas.contains(50) && lignesBas.contains(72));

    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "aucun fichier PDF";
    const QList<ImagePdf> images = ImagesDuPdf(fichier.readAll());
    ASSERT_EQ(images.size(), 1);
    const QImage& page = images[0].image;
    ASSERT_FALSE(page.isNull());
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    page.save(QStringLiteral(OMBRELIS_ARTEFACTS "/masques_lointains_page_imprimee.png"));
    const Grille& g = b.f.étude.solaire.FeuilleMasquesLointains;
    int hauteur = 0;
    for (int l = 0; l < g.lignes(); ++l)
        hauteur += g.hauteurLigne(l) / 15;
    EXPECT_EQ(page.height(), hauteur) << "toutes les lignes";
    EXPECT_EQ(page.width(), largeurColonnes) << "la barre de défilement est sur la page";
    EXPECT_LT(page.width(), largeurGrille);
    // Chaque ligne vue à l'écran, pixel pour pixel, à sa place sur la page.
    const auto compare = [&](const QImage& écran, const QList<int>& lignes, const QList<QRect>& places) {
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const int l = lignes[i];
            int y = 0;
            for (int k = 0; k < l; ++k)
                y += g.hauteurLigne(k) / 15;
            const QRect r = places[i].intersected(QRect(0, 0, largeurColonnes, écran.height()));
            int différents = 0;
            for (int dy = 0; dy < r.height(); ++dy)
                for (int dx = 0; dx < r.width(); ++dx)
                    différents += écran.pixel(r.x() + dx, r.y() + dy) != page.pixel(dx, y + dy);
            EXPECT_EQ(différents, 0) << "la ligne " << l << " n'est pas sur la page telle qu'elle se voit";
        }
    };
    compare(écranHaut, lignesHaut, placesHaut);
    compare(écranBas, lignesBas, placesBas);
    EXPECT_TRUE(b.f.messages.montrés().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
}

// Échap et la case de fermeture, de chaque façon dont la fenêtre se ferme.
TEST(MasquesLointainsClavier, EchapEtCaseDeFermeture)
{
    enum class Geste { Échap, Case };
    const struct {
        const char* quoi;
        Geste geste;
        QString tapé;       // une hauteur tapée sur la ligne 10, sans Entrée (vide : rien ; « = » :
                            // l'éditeur ouvert d'un double clic, rien de tapé)
        bool entrée;        // validée par Entrée avant de fermer
        bool orientation;   // l'orientation changée d'un pas par la barre, dans la vue de la rose
        QList<RéponseMessage> réponses; // aux questions, dans l'ordre
        bool question;
        QString gardée;     // la hauteur de la ligne 10 après
        QStringList autresMessages;
    } cas[] = {
        {"rien de changé, Échap", Geste::Échap, {}, false, false, {}, false, "0", {}},
        {"rien de changé, case", Geste::Case, {}, false, false, {}, false, "0", {}},
        {"orientation changée, Échap", Geste::Échap, {}, false, true, {}, false, "0", {}},
        {"orientation changée, case", Geste::Case, {}, false, true, {}, false, "0", {}},
        {"hauteur validée par Entrée, case", Geste::Case, "15", true, false, {}, false, "15", {}},
        {"éditeur ouvert d'un double clic, rien de changé, case", Geste::Case, "=", false, false, {}, false, "0", {}},
        {"hauteur sans Entrée, case, Oui", Geste::Case, "25", false, false, {RéponseMessage::Oui}, true, "25", {}},
        {"hauteur sans Entrée, case, Non", Geste::Case, "25", false, false, {RéponseMessage::Non}, true, "0", {}},
        {"hauteur sans Entrée, case, Annuler puis Entrée", Geste::Case, "25", false, false, {RéponseMessage::Annuler},
         true, "25", {}},
        {"hauteur sans Entrée, Échap dans l'éditeur puis Échap", Geste::Échap, "25", false, false, {}, false, "0", {}},
        {"hauteur refusée, case, Oui", Geste::Case, "95", false, false, {RéponseMessage::Oui}, true, "0",
         {QStringLiteral("« Hauteur du masque (en °) » : 95 ° n'est pas une valeur possible.\nLe champ accepte une "
                         "hauteur de masque de 0 à 90 ° ; la virgule ou le point marque les décimales.")}},
    };
    Banc b;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille& feuille = b.f.étude.solaire.FeuilleMasquesLointains;
        feuille.fixeTexte(10, 1, QStringLiteral("0"));
        const qint16 orientationAvant = b.f.étude.solaire.orientation;
        b.f.messages.vide();
        for (const RéponseMessage r : c.réponses)
            b.f.messages.prévoit(r);
        b.ouvre([&](Frm_RoseDesVents& rose) {
            if (c.orientation) {
                if (rose.vueGrille())
                    QTest::mouseClick(rose.boutonMasques(), Qt::LeftButton);
                rose.barreOrientation()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            }
            if (!c.tapé.isEmpty()) {
                if (!rose.vueGrille())
                    QTest::mouseClick(rose.boutonMasques(), Qt::LeftButton);
                ClicGrille(rose.grilleMasques(), 10, 1);
                if (c.tapé == QStringLiteral("=")) {
                    VueGrille* vue = rose.grilleMasques();
                    QTest::mouseDClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(10, 1).center());
                    ASSERT_EQ(rose.éditeurMasques()->text(), QStringLiteral("0"));
                } else {
                    TapeHauteur(c.tapé, c.entrée);
                }
                ASSERT_EQ(rose.éditeurMasques()->isVisible(), !c.entrée);
            }
            if (c.geste == Geste::Échap) {
                Touche(rose, Qt::Key_Escape);
                if (!c.tapé.isEmpty()) {
                    // Échap dans l'éditeur l'abandonne ; la fenêtre reste.
                    EXPECT_TRUE(rose.isVisible());
                    EXPECT_FALSE(rose.éditeurMasques()->isVisible());
                    Touche(rose, Qt::Key_Escape);
                }
            } else {
                rose.close();
            }
            if (!c.réponses.isEmpty() && c.réponses[0] == RéponseMessage::Annuler) {
                // Annuler : la fenêtre reste ouverte sur la hauteur tapée, qui se valide par
                // Entrée ; la case la ferme ensuite sans question.
                EXPECT_TRUE(rose.isVisible());
                EXPECT_TRUE(rose.éditeurMasques()->isVisible());
                EXPECT_EQ(rose.éditeurMasques()->text(), c.tapé);
                FrappeAuFocus(Qt::Key_Return, QStringLiteral("\r"));
                rose.close();
            }
            if (!c.autresMessages.isEmpty()) {
                // Refusée : son message l'a dit ; la fenêtre reste, la case la ferme ensuite.
                EXPECT_TRUE(rose.isVisible());
                rose.close();
            }
        });
        QStringList attendus;
        if (c.question)
            attendus << Question;
        attendus << c.autresMessages;
        EXPECT_EQ(b.f.messages.textes(), attendus);
        if (c.question && !b.f.messages.montrés().isEmpty()) {
            const MessageMontré& q = b.f.messages.montrés().front();
            EXPECT_EQ(q.titre, QStringLiteral("Vestrane"));
            EXPECT_EQ(q.boutons, BoutonsMessage::OuiNonAnnuler);
            EXPECT_EQ(q.icône, IcôneMessage::Question);
        }
        EXPECT_EQ(feuille.texte(10, 1), c.gardée);
        EXPECT_EQ(b.f.étude.solaire.orientation, c.orientation ? (orientationAvant + 50) % 3600 : orientationAvant)
            << "la fenêtre change l'orientation de l'étude à mesure";
        EXPECT_FALSE(b.rose->éditeurMasques()->isVisible());
    }
}

} // namespace essai_masques_lointains_clavier
