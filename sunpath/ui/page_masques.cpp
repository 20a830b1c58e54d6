#include "sunpath/ui/page_masques.h"

#include "core/grille.h"
#include "core/ui/vue_grille.h"

#include <QPainter>

QImage PageGrilleMasques(const Grille& feuille)
{
    Grille copie = feuille;
    copie.redessin = true;
    copie.barresDéfilement = 0;
    // La cellule courante dans l'en-tête, qui n'a pas de cadre : aucune cellule marquée.
    copie.fixeCellule(0, 0);
    copie.fixeLigneHaut(0);
    copie.fixeColonneGauche(0);
    if (copie.lignes() == 0 || copie.colonnes() == 0)
        return {};
    VueGrille vue(&copie);
    // Assez grande pour toutes les lignes, puis réduite à la dernière cellule.
    int largeur = 1, hauteur = 1;
    for (int c = 0; c < copie.colonnes(); ++c)
        largeur += copie.largeurColonne(c) / 15 + 2;
    for (int l = 0; l < copie.lignes(); ++l)
        hauteur += copie.hauteurLigne(l) / 15 + 2;
    vue.resize(largeur, hauteur);
    const QRect dernière = vue.rectangleCellule(copie.lignes() - 1, copie.colonnes() - 1);
    if (dernière.isEmpty())
        return {};
    vue.resize(dernière.right() + 1, dernière.bottom() + 1);
    QImage page(vue.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter peintre(&page);
    vue.render(&peintre);
    return page;
}
