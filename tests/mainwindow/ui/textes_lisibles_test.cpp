// Chaque fenêtre des deux programmes montre ses textes entiers : pour chaque fenêtre de
// `FenêtresDesProgrammes`, ouverte sur un contenu représentatif avec la police des
// programmes, aucune légende visible ni aucun nombre de grille n'est plus large que la
// place que son contrôle lui donne. Un échec nomme la fenêtre, le contrôle et le texte.
// L'image de quelques fenêtres est gardée parmi les artefacts des essais. Aucune des
// mêmes fenêtres ne montre de texte anglais.

#include "fenetres_programmes.h"

#include "commun/boutons_sans_action.h"
#include "commun/textes_anglais.h"
#include "commun/textes_coupes.h"
#include "core/ui/police_application.h"

#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Fenêtres dont l'image est gardée, et le nom de son fichier.
const QMap<QString, QString> Images = {
    {QStringLiteral("Paramétrage"), QStringLiteral("parametrage.png")},
    {QStringLiteral("Fenêtre principale, mur choisi"), QStringLiteral("proprietes_mur.png")},
    {QStringLiteral("Feuille des coefficients U, bibliothèque livrée"), QStringLiteral("feuille_u.png")},
    {QStringLiteral("Dialogue des pièces"), QStringLiteral("dialogue_pieces.png")},
    {QStringLiteral("Mise aux dimensions de l'image"), QStringLiteral("mise_a_l_echelle.png")},
    {QStringLiteral("Vitrages, conductivité du sol"), QStringLiteral("conductivite_sol.png")},
    {QStringLiteral("Vestrane, applications"), QStringLiteral("vestrane_applications.png")},
};

} // namespace

TEST(TextesLisibles, LaPoliceDesFenetresEstCelleDesProgrammes)
{
    // Les noms de police des fenêtres et des grilles livrées donnent la police installée.
    for (const QString& nom : NomsPolicesRemplacées()) {
        SCOPED_TRACE(nom.toStdString());
        EXPECT_EQ(QFontInfo(QFont(nom)).family(), FamillePoliceApplication);
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), FamillePoliceApplication);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), TaillePoliceApplication);
}

TEST(TextesLisibles, ChaqueTexteTientDansSaBoite)
{
    ExamineChaqueFenêtre([](const FenêtreDeProgramme& f, QWidget& fenêtre) {
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&fenêtre)), QString()) << f.nom;
        const QString image = Images.value(QString::fromUtf8(f.nom));
        if (!image.isEmpty()) {
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            fenêtre.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/") + image);
        }
    });
}

// Aucune fenêtre des deux programmes ne montre de texte anglais : ni texte standard de Qt
// (boutons, menus contextuels de ses zones de texte), ni nom de contrôle de la maquette
// resté en légende.
TEST(TextesLisibles, AucunTexteAnglais)
{
    ExamineChaqueFenêtre([](const FenêtreDeProgramme& f, QWidget& fenêtre) {
        QStringList anglais = TextesAnglais(fenêtre);
        for (QLineEdit* zone : fenêtre.findChildren<QLineEdit*>())
            anglais << TextesAnglaisMenuContextuel(*zone);
        for (QPlainTextEdit* zone : fenêtre.findChildren<QPlainTextEdit*>())
            anglais << TextesAnglaisMenuContextuel(*zone);
        EXPECT_TRUE(anglais.isEmpty()) << f.nom << " :\n  " << anglais.join(QStringLiteral("\n  ")).toStdString();
    });
}

// Aucun bouton montré ne promet ce qu'il ne fait pas : chaque bouton visible des fenêtres
// des deux programmes agit quand on le presse (une case à cocher ou une option garde un
// choix et n'est pas comptée).
TEST(TextesLisibles, ChaqueBoutonMontreAgit)
{
    ExamineChaqueFenêtre([](const FenêtreDeProgramme& f, QWidget& fenêtre) {
        const QStringList inertes = BoutonsSansAction(fenêtre);
        EXPECT_TRUE(inertes.isEmpty()) << f.nom << " :\n  " << inertes.join(QStringLiteral("\n  ")).toStdString();
    });
}
