#include "walls/edition_cellule_u.h"

#include "core/calcul_expression.h"
#include "core/nombres.h"
#include "walls/calcul_coef_u.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"
#include "walls/services_feuille_u.h"

QString MasqueFormuleLigne(const QString& libellé)
{
    if (libellé == Libellé::AirePlancher || libellé == Libellé::PérimètrePlancher)
        return QStringLiteral("#,##0");
    if (libellé == Libellé::ÉpaisseurMur)
        return QStringLiteral("#,##0.00");
    if (libellé == Libellé::ConductivitéSol)
        return QString();
    if (libellé.startsWith(QStringLiteral("Surface de menuiserie"))
        || libellé.startsWith(QStringLiteral("Surface de vitrage")) || libellé == Libellé::LiaisonVitrage
        || libellé == QStringLiteral("Surface de l'imposte (m²) : ") || libellé == Libellé::LiaisonImposte
        || libellé == Libellé::SurfaceCoffre)
        return QStringLiteral("#,##0.000");
    return QString();
}

void CalculCelluleSi(FeuilleU& f, const QString& texte, CalculatriceExpression& calculatrice)
{
    const int ligne = f.grille.ligneCourante();
    const int colonne = f.grille.colonneCourante();
    const QString masque = MasqueFormuleLigne(f.texte(ligne, ColonneU::Composant));
    if (masque.isEmpty()) {
        f.fixeTexte(ligne, colonne, texte);
        return;
    }
    const QString résultat = calculatrice.CalculExpression(texte).value_or(QString());
    QString écrit = FormatMasque(résultat, masque);
    écrit.replace(u',', u'.');
    f.fixeTexte(ligne, colonne, écrit);
}

QString DébutÉditionCellule(FeuilleU& f, const QString& caractère)
{
    const int ligne = f.grille.ligneCourante();
    const int colonne = f.grille.colonneCourante();
    const QString texte = caractère.isEmpty() ? f.texte(ligne, colonne) : caractère;
    if (colonne < ColonneU::Composant)
        f.grille.fixeColonneCourante(ColonneU::Paroi);
    return texte;
}

void ValideÉditionCellule(FeuilleU& f, ServicesFeuilleU& s, const QString& texte,
                          CalculatriceExpression& calculatrice)
{
    CalculCelluleSi(f, texte, calculatrice);
    CalculCoefUParoi(f, s);
    Grille& g = f.grille;
    if (g.ligneCourante() >= g.lignes() - 1) {
        g.fixeLignes(g.lignes() + 1);
        g.fixeHauteurLigne(g.lignes() - 1, FeuilleU::HauteurLigne);
    }
    if (g.colonneCourante() == ColonneU::Paroi)
        g.fixeColonneCourante(ColonneU::RésistanceSuperficielle);
}
