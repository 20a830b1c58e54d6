/*
 * Places the whole legend before painting anything, because the page height depends on how many
 * rows the months take. The first loop records a left edge and a row for each month; the page is
 * then created, filled with the background and given the diagram at its top left. The second loop
 * reads the recorded places by the same index to draw each line and name.
 */
#include "sunpath/ui/page_diagramme.h"

#include "core/ui/couleur_qt.h"
#include "sunpath/couleur_legende.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {

constexpr int Marge = 10;         // autour de la légende, en pixels comme l'image
constexpr int LongueurTrait = 24;
constexpr int ÉpaisseurTrait = 2; // celle des courses
constexpr int ÉcartTraitNom = 6;
constexpr int ÉcartMois = 18;

} // namespace

QImage PageDiagramme(const QImage& diagramme, const QList<MoisLégende>& mois, const QFont& police, Couleur fond)
{
    const QFontMetrics mesure(police);
    const int largeur = diagramme.width();
    const int hauteurLigne = mesure.height() + 4;
    // La place de chaque mois : sa gauche et sa ligne.
    QList<QPoint> places;
    int x = Marge, ligne = 0;
    for (const MoisLégende& m : mois) {
        const int place = LongueurTrait + ÉcartTraitNom + mesure.horizontalAdvance(m.nom);
        // Testing x > Marge keeps a month wider than the page from leaving an empty row before it.
        // On a 200-pixel page, a 90-pixel month moves x from 10 to 118; a second one would end at
        // 208, past 190, so it starts the next row.
        if (x > Marge && x + place > largeur - Marge) {
            x = Marge;
            ++ligne;
        }
        places << QPoint(x, ligne);
        x += place + ÉcartMois;
    }
    // `ligne` counts from 0, hence the + 1: two rows of 20 pixels give 20 + 40 = 60.
    const int bande = mois.isEmpty() ? 0 : 2 * Marge + (ligne + 1) * hauteurLigne;

    QImage page(largeur, diagramme.height() + bande, QImage::Format_RGB32);
    const QColor couleurFond = CouleurQt(fond);
    page.fill(couleurFond);
    QPainter p(&page);
    p.drawImage(0, 0, diagramme);
    p.setFont(police);
    // rgb() sets the top byte to 255; the mask keeps only red, green and blue.
    const quint32 fondRVB = couleurFond.rgb() & 0xFFFFFFu;
    for (qsizetype i = 0; i < mois.size(); ++i) {
        const int gauche = places[i].x();
        const int haut = diagramme.height() + Marge + places[i].y() * hauteurLigne;
        const int milieu = haut + hauteurLigne / 2;
        p.setPen(QPen(CouleurQt(mois[i].course), ÉpaisseurTrait, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(gauche, milieu, gauche + LongueurTrait, milieu);
        p.setPen(CouleurQt(CouleurLégende(mois[i].course, fondRVB)));
        const int texte = gauche + LongueurTrait + ÉcartTraitNom;
        p.drawText(QRect(texte, haut, largeur - texte, hauteurLigne), Qt::AlignLeft | Qt::AlignVCenter, mois[i].nom);
    }
    return page;
}
