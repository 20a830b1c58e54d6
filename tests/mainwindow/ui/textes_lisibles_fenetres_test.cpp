// Les fenêtres de l'étude montrent leurs textes entiers sur un contenu réel (les plus
// longues désignations de la bibliothèque livrée, les boucles d'une maison) : pour chaque
// fenêtre de `FenêtresAuContenuRéel`, aucun texte n'est coupé, aucun nombre n'est écrit à
// gauche de sa cellule quand les autres le sont à droite, aucune ligne d'une zone de texte
// n'est coupée en hauteur, ni aucune ligne de grille dans une fenêtre faite pour en
// montrer d'entières. Un échec nomme la fenêtre, le contrôle et le texte. L'image de chaque
// fenêtre examinée est gardée parmi les artefacts des essais.

#include "fenetres_contenu_reel.h"

#include "commun/textes_coupes.h"

#include <QDir>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_fenetres {

// Le nom de fichier de l'image d'une fenêtre : son nom, sans accents ni blancs.
QString NomImage(const char* nom, int examen)
{
    QString n = QString::fromUtf8(nom).normalized(QString::NormalizationForm_D);
    QString r;
    for (const QChar c : n) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            r += c.toLower();
        else if (!c.isMark() && !r.endsWith(u'_'))
            r += u'_';
    }
    return r + QStringLiteral("_%1.png").arg(examen);
}

TEST(TextesLisibles, FenêtresAuContenuRéel)
{
    for (const FenêtreAuContenuRéel& f : FenêtresAuContenuRéel()) {
        SCOPED_TRACE(f.nom);
        BancFenêtres banc;
        int examens = 0;
        f.ouvre(banc, [&](QWidget& fenêtre) {
            ++examens;
            QList<TexteCoupé> textes = TextesCoupés(&fenêtre);
            textes += NombresMalAlignés(&fenêtre) + ZonesCoupéesEnHauteur(&fenêtre);
            if (f.lignesEntières)
                textes += LignesCoupéesEnHauteur(&fenêtre);
            EXPECT_EQ(ListeTextesCoupés(textes), QString()) << f.nom;
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            fenêtre.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/") + NomImage(f.nom, examens));
        });
        EXPECT_GT(examens, 0) << f.nom << " : la fenêtre ne s'est pas montrée";
    }
}

} // namespace essai_textes_lisibles_fenetres
