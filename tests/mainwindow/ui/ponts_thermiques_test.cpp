// De bout en bout sous la plate-forme hors écran, sur la bibliothèque des ponts thermiques
// livrée : un mur tracé ouvre le dialogue des parois ; un clic droit sur sa grille des ponts
// thermiques ouvre la bibliothèque, où l'on déplie « Isolation par l'intérieur › Plancher
// intermédiaire » et choisit « Mur » : la table s'affiche avec son ψ, sans rien taper, et
// « Valider » la porte dans la grille du mur et dans la liste des ponts choisis. Une table
// Th-U prise de la même façon s'ouvre sur le ψ de ses données. La grille du mur ne se tape
// pas : ses cellules en ont l'air, et une longueur tapée fait dire pourquoi à l'aide.

#include "fenetre_canevas_essai.h"
#include "ponts_essai.h"

#include "commun/textes_coupes.h"

#include "core/grille.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Mène les fenêtres modales qui s'ouvrent : le dialogue des parois par le geste suivant de
// sa liste, la bibliothèque des ponts thermiques (ouverte pendant un geste du dialogue des
// parois) par le geste suivant de la sienne, la feuille des coefficients U (que le premier
// dialogue des parois d'un dessin neuf ouvre de lui-même) par le sien. Une minuterie par
// fenêtre : une minuterie ne sonne pas de nouveau tant que son geste n'est pas fini.
class MèneFenêtres : public QObject {
public:
    QList<std::function<void(Frm_ParoiExtSelection&)>> murs;
    QList<std::function<void(Frm_PontsThermiques&)>> ponts;
    QList<std::function<void(Frm_Coefficient_U_Calcul&)>> bibliothèques;
    int mursMenés = 0, pontsMenés = 0, bibliothèquesMenées = 0;
    MèneFenêtres()
    {
        mène(m_minuterieMurs, murs, mursMenés);
        mène(m_minuteriePonts, ponts, pontsMenés);
        mène(m_minuterieBibliothèque, bibliothèques, bibliothèquesMenées);
    }

private:
    template <class Fenêtre>
    void mène(QTimer& minuterie, QList<std::function<void(Fenêtre&)>>& gestes, int& menés)
    {
        minuterie.setInterval(20);
        QObject::connect(&minuterie, &QTimer::timeout, [&gestes, &menés] {
            auto* f = qobject_cast<Fenêtre*>(QApplication::activeModalWidget());
            if (!f || !f->isVisible() || gestes.isEmpty())
                return;
            gestes.takeFirst()(*f);
            ++menés;
        });
        minuterie.start();
    }

    QTimer m_minuterieMurs, m_minuteriePonts, m_minuterieBibliothèque;
};

} // namespace

TEST(PontsThermiquesLivres, ChoisisDepuisLeDialogueDesParois)
{
    FenêtreCanevasEssai f;
    MèneFenêtres fenêtres;
    const QString thU = QStringLiteral("PI Th-U dalle pleine, mur en béton plein, sans chape flottante");

    // Première ouverture : « Mur » choisi, la valeur par défaut 3CL-DPE du mur ITI s'affiche.
    fenêtres.ponts << [](Frm_PontsThermiques& b) {
        EXPECT_EQ(b.windowTitle(), u" Vestrane - Ponts Thermiques");
        EXPECT_FALSE(b.panneau()->isVisible());
        Clique(b.arbreVue(), DéplieJusquAuMur(b));
        ASSERT_TRUE(b.panneau()->isVisible());
        EXPECT_EQ(b.nom(0)->text(), u"Isolation par l'intérieur");
        EXPECT_EQ(b.nom(1)->text(), u"Plancher intermédiaire");
        EXPECT_EQ(b.nom(2)->text(), u"Mur");
        EXPECT_EQ(b.nom(3)->text(), u"3CL-DPE 2021");
        EXPECT_EQ(b.nom(4)->text(), u"PI mur ITI");
        EXPECT_EQ(b.résultat()->text(), u"0.92");
        EXPECT_FALSE(b.donnée(0)->isVisible());
        EXPECT_FALSE(b.donnée(1)->isVisible());
        const QString description = b.findChild<QPlainTextEdit*>()->toPlainText();
        EXPECT_TRUE(description.contains(u"§ 3.4.2")) << description.toStdString();
        EXPECT_TRUE(description.contains(u"parois lourdes")) << description.toStdString();
        EXPECT_TRUE(description.contains(u"divise par deux")) << description.toStdString();
        QTest::mouseClick(b.bouton(0), Qt::LeftButton);
    };
    // Seconde ouverture : la table Th-U de la dalle pleine, prise dans « Th-U 2001 ».
    fenêtres.ponts << [&thU](Frm_PontsThermiques& b) {
        QTreeWidgetItem* mur = DéplieJusquAuMur(b);
        Déplie(b.arbreVue(), mur);
        QTreeWidgetItem* méthode = Enfant(mur, QStringLiteral("Th-U 2001"));
        Déplie(b.arbreVue(), méthode);
        Clique(b.arbreVue(), Enfant(méthode, thU));
        ASSERT_TRUE(b.panneau()->isVisible());
        EXPECT_EQ(b.nom(4)->text(), thU);
        EXPECT_TRUE(b.donnée(0)->isVisible());
        EXPECT_EQ(b.nom(7)->text(), u"em = ");
        EXPECT_EQ(b.donnée(0)->text(), u"15");
        EXPECT_EQ(b.nom(8)->text(), u"ep = ");
        EXPECT_EQ(b.donnée(1)->text(), u"20");
        EXPECT_EQ(b.résultat()->text(), u"0.99");
        QTest::mouseClick(b.bouton(0), Qt::LeftButton);
    };
    fenêtres.murs << [&](Frm_ParoiExtSelection& d) {
        ClicDroit(d.grillePonts(), 1);
        ClicDroit(d.grillePonts(), 1);
        EXPECT_EQ(fenêtres.pontsMenés, 2);
        EXPECT_EQ(d.pontsParoi().texte(1, 0), u"PI mur ITI");
        EXPECT_EQ(d.pontsParoi().texte(2, 0), thU);
        // La longueur d'un pont ne se tape pas dans la grille : ses cellules ont le fond des
        // cellules sans saisie, et « 4.40 » tapé sur la longueur n'est pas gardé en silence,
        // l'aide du dialogue dit pourquoi.
        VueGrille* grille = d.grillePonts();
        const QRect longueur = grille->rectangleCellule(1, 1);
        ASSERT_FALSE(longueur.isEmpty());
        const QColor fond = grille->grab(longueur.adjusted(2, 2, -3, -3)).toImage().pixelColor(2, 2);
        EXPECT_NE(fond, QColor(Qt::white)) << fond.name().toStdString();
        QTest::mouseClick(grille, Qt::LeftButton, {}, longueur.center());
        QTest::keyClicks(grille, QStringLiteral("4.40"));
        QApplication::processEvents();
        EXPECT_EQ(d.pontsParoi().texte(1, 1), QString());
        EXPECT_TRUE(d.aide()->toPlainText().contains(QStringLiteral("ne se tapent pas, longueur comprise")))
            << d.aide()->toPlainText().toStdString();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };

    // La feuille des coefficients U ouverte par le premier dialogue des parois, refermée
    // sans rien choisir.
    fenêtres.bibliothèques << [](Frm_Coefficient_U_Calcul& u) { u.close(); };

    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(1000, 0);
    f.clic(500, 500, Qt::RightButton);
    ASSERT_EQ(fenêtres.bibliothèquesMenées, 1);
    ASSERT_EQ(fenêtres.mursMenés, 1);
    ASSERT_EQ(fenêtres.pontsMenés, 2);

    // La liste des ponts choisis : ψ et code de chaque pont retenu.
    const Grille& choisis = f.étude.ouvertures.FeuillePontsChoisis;
    EXPECT_EQ(choisis.texte(3, 13), u"0.92");
    EXPECT_EQ(choisis.texte(3, 3), u"L9");
    EXPECT_EQ(choisis.texte(3, 6), u"Plancher intermédiaire");
    EXPECT_EQ(choisis.texte(5, 13), u"0.99");
    EXPECT_EQ(choisis.texte(5, 1), thU + QStringLiteral(" : em = 15 ; ep =  : 20"));
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

namespace {

// Un mur extérieur tracé dans la fenêtre principale : son dialogue (le premier d'un dessin
// neuf, qui ouvre la feuille des coefficients U, refermée sans rien choisir) ouvre une fois la
// bibliothèque des ponts thermiques par un clic droit sur sa grille des ponts, menée par les
// gestes prévus, puis est validé. `retenue` : ce que la grille des ponts du mur tient alors.
void TraceUnMurEtOuvreLaBibliothèque(FenêtreCanevasEssai& f, MèneFenêtres& fenêtres, const QString& retenue)
{
    fenêtres.murs << [&fenêtres, retenue](Frm_ParoiExtSelection& d) {
        ClicDroit(d.grillePonts(), 1);
        EXPECT_EQ(fenêtres.pontsMenés, 1);
        EXPECT_EQ(d.pontsParoi().texte(1, 0), retenue);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    fenêtres.bibliothèques << [](Frm_Coefficient_U_Calcul& u) { u.close(); };

    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(1000, 0);
    f.clic(500, 500, Qt::RightButton);
    ASSERT_EQ(fenêtres.mursMenés, 1);
    ASSERT_EQ(fenêtres.pontsMenés, 1);
}

// La ligne que lit une personne à la hauteur de la boîte `valeur` du panneau : les textes
// des étiquettes et des boîtes montrées sur cette ligne, de gauche à droite.
QString LigneLue(QWidget* panneau, QWidget* valeur, QStringList* morceaux)
{
    const QRect ligne(valeur->mapTo(panneau, QPoint(0, 0)), valeur->size());
    QList<QPair<int, QString>> textes;
    for (QWidget* w : panneau->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QRect place(w->mapTo(panneau, QPoint(0, 0)), w->size());
        if (place.center().y() < ligne.top() || place.center().y() > ligne.bottom())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            textes.append({place.left(), l->text()});
        else if (auto* b = qobject_cast<QLineEdit*>(w))
            textes.append({place.left(), b->text()});
    }
    std::sort(textes.begin(), textes.end());
    QStringList lus;
    for (const auto& [x, texte] : textes)
        lus << texte.trimmed();
    *morceaux = lus;
    return lus.join(u' ');
}

} // namespace

// La ligne du résultat de la bibliothèque des ponts thermiques ouverte depuis la grille des
// ponts du dialogue des parois : elle dit ce qu'elle montre, « ψ = 0.92 W/(m·K) », et non
// « = 0.92 ». La valeur garde son écriture (« #0.00 ») et « Valider » la porte telle quelle
// dans la liste des ponts choisis ; une table dont les données sortent du tableau montre
// « ψ = Faux », sans unité. La table enregistrée par « Modifier » puis « Enregistrer » garde
// dans son fichier le libellé « = » qu'elle avait : le symbole et l'unité ne sont que
// montrés.
TEST(PontsThermiquesLivres, ResultatDitCeQuIlEst)
{
    const QString thU = QStringLiteral("PI Th-U dalle pleine, mur en béton plein, sans chape flottante");
    const QString dossierThU =
        QStringLiteral("Ponts Thermiques/Isolation par l'intérieur/Plancher intermédiaire/Mur/Th-U 2001/");
    // La même table, son épaisseur de plancher (40 cm) hors de ses colonnes (15 à 25 cm).
    const QString horsTable = QStringLiteral("PI Th-U essai, plancher de 40 cm");
    QByteArray fichierThU;
    FenêtreCanevasEssai f([&](DossierEssai& d) {
        fichierThU = d.lit(dossierThU + thU + QStringLiteral(".txt"));
        QByteArray essai = fichierThU;
        ASSERT_TRUE(essai.startsWith("\"15\"\r\n\"20\"\r\n"));
        essai.replace(0, 12, "\"15\"\r\n\"40\"\r\n");
        essai.replace(EnWindows1252(u'"' + thU + u'"'), EnWindows1252(u'"' + horsTable + u'"'));
        d.écritOctets(dossierThU + horsTable + QStringLiteral(".txt"), essai);
    });
    ASSERT_FALSE(fichierThU.isEmpty());
    MèneFenêtres fenêtres;

    fenêtres.ponts << [&](Frm_PontsThermiques& b) {
        QTreeWidgetItem* mur = DéplieJusquAuMur(b);
        // Un clic sur la table `table` de la méthode `méthode`, sous « Mur ».
        const auto ouvre = [&](const QString& méthode, const QString& table) {
            if (!mur->isExpanded())
                Déplie(b.arbreVue(), mur);
            QTreeWidgetItem* dossier = Enfant(mur, méthode);
            if (!dossier->isExpanded())
                Déplie(b.arbreVue(), dossier);
            Clique(b.arbreVue(), Enfant(dossier, table));
        };
        const struct {
            const char* méthode;
            const char* table;
            QString ligne;
        } cas[] = {
            {"3CL-DPE 2021", "PI mur ITI", QStringLiteral("ψ = 0.92 W/(m·K)")},
            {"Th-U 2001", "PI Th-U dalle pleine, mur en béton plein, sans chape flottante",
             QStringLiteral("ψ = 0.99 W/(m·K)")},
            {"Th-U 2001", "PI Th-U essai, plancher de 40 cm", QStringLiteral("ψ = Faux")},
        };
        for (const auto& c : cas) {
            const QString table = QString::fromUtf8(c.table);
            SCOPED_TRACE(c.table);
            ouvre(QString::fromUtf8(c.méthode), table);
            ASSERT_TRUE(b.panneau()->isVisible());
            ASSERT_EQ(b.nom(4)->text(), table);
            QStringList morceaux;
            EXPECT_EQ(LigneLue(b.panneau(), b.résultat(), &morceaux), c.ligne);
            // Chaque morceau de la ligne se lit entier.
            for (const TexteCoupé& coupé : TextesCoupés(&b))
                EXPECT_FALSE(morceaux.contains(coupé.texte.trimmed())) << TexteTexteCoupé(coupé).toStdString();
        }

        // La table Th-U enregistrée telle quelle : son fichier ne change pas.
        ouvre(QStringLiteral("Th-U 2001"), thU);
        QTest::mouseClick(b.bouton(1), Qt::LeftButton);
        ASSERT_TRUE(b.enÉdition());
        QStringList morceaux;
        EXPECT_EQ(LigneLue(b.panneau(), b.résultat(), &morceaux), QStringLiteral("ψ = 0.99 W/(m·K)"));
        QTest::mouseClick(b.bouton(1), Qt::LeftButton);
        EXPECT_FALSE(b.enÉdition());
        EXPECT_EQ(f.dossier.lit(dossierThU + thU + QStringLiteral(".txt")), fichierThU);

        // Retenue : la liste des ponts choisis prend la valeur telle qu'elle s'écrit.
        mur = DéplieJusquAuMur(b); // l'arbre refait après l'enregistrement
        ouvre(QStringLiteral("3CL-DPE 2021"), QStringLiteral("PI mur ITI"));
        QTest::mouseClick(b.bouton(0), Qt::LeftButton);
    };
    TraceUnMurEtOuvreLaBibliothèque(f, fenêtres, QStringLiteral("PI mur ITI"));
    EXPECT_EQ(f.étude.ouvertures.FeuillePontsChoisis.texte(3, 13), u"0.92");
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

// Des tables ajoutées à la bibliothèque par une personne, chacune la table Th-U de la dalle
// pleine dont une case enregistrée ne se lit pas : un ψ de cent chiffres, un ψ « abc », une
// épaisseur de plancher négative. Ouverte depuis la grille des ponts du dialogue des parois,
// chacune est nommée à sa lecture, une fois, par un message qui dit le fichier, la table et
// la case ; la case ne compte dans aucun calcul : ψ montre « Faux » (jamais le plus grand
// nombre ni une valeur interpolée sur l'épaisseur négative), et « Valider » ne retient rien.
TEST(PontsThermiquesLivres, ValeursIllisiblesDUneTableAjoutee)
{
    const QString thU = QStringLiteral("PI Th-U dalle pleine, mur en béton plein, sans chape flottante");
    const QString dossierThU =
        QStringLiteral("Ponts Thermiques/Isolation par l'intérieur/Plancher intermédiaire/Mur/Th-U 2001/");
    // Les données du fichier : em = 15 (ligne 1), ep = 20 (colonne 2), ψ 0.99.
    const QByteArray colonnes = "\"15\"\r\n\"20\"\r\n\"25\"\r\n\"0.83\"\r\n\"0.99\"\r\n\"1.14\"\r\n";
    const struct {
        const char* table;
        QByteArray colonnes; // la suite des valeurs des colonnes et de la première ligne des ψ
        const char* case_;   // la case nommée
        const char* lu;      // ce que le message en dit
    } cas[] = {
        {"PI essai, psi de cent chiffres",
         "\"15\"\r\n\"20\"\r\n\"25\"\r\n\"0.83\"\r\n\"" + QByteArray(100, '3') + "\"\r\n\"1.14\"\r\n",
         "le ψ de la ligne 1, colonne 2 du tableau", "n'est pas une valeur possible"},
        {"PI essai, psi abc", "\"15\"\r\n\"20\"\r\n\"25\"\r\n\"0.83\"\r\n\"abc\"\r\n\"1.14\"\r\n",
         "le ψ de la ligne 1, colonne 2 du tableau", "« abc » n'est pas un nombre"},
        {"PI essai, plancher négatif", "\"15\"\r\n\"-20\"\r\n\"25\"\r\n\"0.83\"\r\n\"0.99\"\r\n\"1.14\"\r\n",
         "la valeur de la colonne 2 du tableau", "-20 n'est pas une valeur possible"},
    };
    FenêtreCanevasEssai f([&](DossierEssai& d) {
        const QByteArray livrée = d.lit(dossierThU + thU + QStringLiteral(".txt"));
        ASSERT_EQ(livrée.count(colonnes), 1);
        for (const auto& c : cas) {
            QByteArray essai = livrée;
            essai.replace(colonnes, c.colonnes);
            essai.replace(EnWindows1252(u'"' + thU + u'"'), EnWindows1252(u'"' + QString::fromUtf8(c.table) + u'"'));
            d.écritOctets(dossierThU + QString::fromUtf8(c.table) + QStringLiteral(".txt"), essai);
        }
    });
    MèneFenêtres fenêtres;

    // Chaque table ouverte l'une après l'autre ; la bibliothèque se referme sans rien
    // retenir, même quand un essai échoue en chemin.
    const auto examine = [&](Frm_PontsThermiques& b) {
        QTreeWidgetItem* mur = DéplieJusquAuMur(b);
        for (const auto& c : cas) {
            const QString table = QString::fromUtf8(c.table);
            SCOPED_TRACE(c.table);
            if (!mur->isExpanded())
                Déplie(b.arbreVue(), mur);
            QTreeWidgetItem* méthode = Enfant(mur, QStringLiteral("Th-U 2001"));
            if (!méthode->isExpanded())
                Déplie(b.arbreVue(), méthode);
            f.messages.vide();
            Clique(b.arbreVue(), Enfant(méthode, table));
            QApplication::processEvents();
            ASSERT_TRUE(b.panneau()->isVisible());
            ASSERT_EQ(b.nom(4)->text(), table);
            // Nommée une fois, à la lecture : le fichier, la table, la case.
            ASSERT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'\n').toStdString();
            const QString message = f.messages.montrés()[0].texte;
            const QString fichier = f.dossier.chemin(dossierThU + table + QStringLiteral(".txt"));
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(fichier))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("« %1 »").arg(table))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("« Th-U 5/5 (2001) »"))) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.case_) + QStringLiteral(" : "))) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.lu))) << message.toStdString();
            // La case ne compte pas : pas de ψ.
            ASSERT_EQ(b.résultat()->text(), u"Faux");
            // « Valider » ne retient pas un ψ qui n'est pas calculé.
            f.messages.vide();
            QTest::mouseClick(b.bouton(0), Qt::LeftButton);
            EXPECT_TRUE(b.isVisible());
            EXPECT_EQ(f.messages.montrés().size(), 1);
        }
    };
    fenêtres.ponts << [&](Frm_PontsThermiques& b) {
        examine(b);
        if (b.isVisible())
            b.reject();
    };
    TraceUnMurEtOuvreLaBibliothèque(f, fenêtres, QString());
    EXPECT_EQ(f.étude.ouvertures.FeuillePontsChoisis.texte(3, 13), QString());
}
