#include "walls/champs_feuille_u.h"

#include "core/calcul_expression.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "walls/edition_cellule_u.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"

#include <QStringList>

namespace {

const QString mètres = QStringLiteral("m");
const QString mètresCarrés = QStringLiteral("m²");
const QString WmK = QStringLiteral("W/(m.K)");
const QString Wm2K = QStringLiteral("W/(m².K)");
const QString m2KW = QStringLiteral("(m².K)/W");

ChampNombre Coefficient(const QString& nom)
{
    return ChampNombre::Positif(nom, QStringLiteral("un coefficient de transmission"), 10, Wm2K);
}

ChampNombre Linéique(const QString& nom)
{
    return ChampNombre::Entre(nom, QStringLiteral("un coefficient linéique"), 0, 1, WmK);
}

ChampNombre Surface(const QString& nom)
{
    return ChampNombre::Positif(nom, QStringLiteral("une surface"), 100, mètresCarrés);
}

ChampNombre Longueur(const QString& nom)
{
    return ChampNombre::Entre(nom, QStringLiteral("une longueur"), 0, 1000, mètres);
}

// Une partie de fenêtre qui peut manquer (imposte, allège, coffre) : son absence se dit
// par le vide, ou par une surface ou une longueur de 0.
ChampNombre Facultatif(ChampNombre c, const QString& sens)
{
    c.minimumExclu = false;
    return c.vide(sens);
}

// Le coefficient surfacique d'une partie qui peut manquer : vide, la partie n'est pas là ;
// tapé, c'est sa valeur, que le calcul prend telle quelle (un coefficient de 0 n'en est pas
// un).
ChampNombre CoefficientFacultatif(const QString& nom, const QString& sens)
{
    return Coefficient(nom).vide(sens);
}

// Les résistances se montrent au millième dans toute la feuille (« 0.040 », « 0.130 », R
// d'une couche « 2.857 ») : une résistance tapée aussi (« 0,17 » se montre « 0.170 »).
ChampNombre RésistanceSuperficielle(const QString& nom)
{
    return ChampNombre::Entre(nom, QStringLiteral("une résistance superficielle"), 0, 1, m2KW).décimales(3);
}

// Une ligne nommée par son libellé (colonne 6) : le début du libellé, et ce qu'accepte sa
// valeur.
struct LigneNommée {
    QString début;
    ChampNombre champ;
};

const QList<LigneNommée>& lignesNommées()
{
    const QString sansImposte = QStringLiteral("la fenêtre n'a pas d'imposte");
    const QString sansAllège = QStringLiteral("la fenêtre n'a pas d'allège");
    static const QList<LigneNommée> lignes = {
        // Planchers sur le sol et mur enterré.
        {Libellé::AirePlancher,
         ChampNombre::Positif(Libellé::AirePlancher + QStringLiteral(" (m²)"), QStringLiteral("une aire"), 1e5, mètresCarrés)},
        {Libellé::PérimètrePlancher, ChampNombre::Positif(Libellé::PérimètrePlancher + QStringLiteral(" (m)"),
                                                          QStringLiteral("un périmètre"), 1e4, mètres)},
        {Libellé::ÉpaisseurMur, ChampNombre::Positif(Libellé::ÉpaisseurMur + QStringLiteral(" (m)"),
                                                     QStringLiteral("une épaisseur"), 5, mètres)},
        {Libellé::ConductivitéSol, ChampNombre::Positif(Libellé::ConductivitéSol,
                                                        QStringLiteral("une conductivité thermique"), 10, WmK)},
        {Libellé::Profondeur, ChampNombre::Entre(Libellé::Profondeur + QStringLiteral(" (m)"),
                                                 QStringLiteral("une profondeur"), 0, 50, mètres)},
        {Libellé::LargeurIsolationHorizontale,
         ChampNombre::Positif(Libellé::LargeurIsolationHorizontale + QStringLiteral(" (m)"),
                              QStringLiteral("une largeur"), 10, mètres)},
        {Libellé::HauteurIsolationVerticale,
         ChampNombre::Positif(Libellé::HauteurIsolationVerticale + QStringLiteral(" (m)"),
                              QStringLiteral("une hauteur"), 10, mètres)},
        {Libellé::ProfondeurMoyenne, ChampNombre::Positif(Libellé::ProfondeurMoyenne + QStringLiteral(" (m)"),
                                                          QStringLiteral("une profondeur"), 100, mètres)
                                         .vide(QStringLiteral("le mur n'est pas compté enterré"))},
        // Lignes de résistance superficielle.
        {QStringLiteral("Résistance de sortie"), RésistanceSuperficielle(QStringLiteral("Rse"))},
        {QStringLiteral("Résistance d'entrée"), RésistanceSuperficielle(QStringLiteral("Rsi"))},
        {QStringLiteral("Résistance  d'entrée"), RésistanceSuperficielle(QStringLiteral("Rsi"))},
        // Fenêtres et portes (les libellés des surfaces portent ensuite leurs dimensions).
        {QStringLiteral("Coefficient des profils"),
         Coefficient(QStringLiteral("Coefficient des profils de menuiserie (Uf)"))},
        {QStringLiteral("Surface de menuiserie"), Surface(QStringLiteral("Surface de menuiserie (m²)"))},
        {QStringLiteral("Coefficient surfacique du vitrage"),
         Coefficient(QStringLiteral("Coefficient surfacique du vitrage (Ug)"))},
        {QStringLiteral("Surface de vitrage"), Surface(QStringLiteral("Surface de vitrage (m²)"))},
        {QStringLiteral("Coefficient linéique du vitrage"),
         Linéique(QStringLiteral("Coefficient linéique du vitrage (psi-g)"))},
        {QStringLiteral("Longueur de liaison vit. men."),
         Longueur(QStringLiteral("Longueur de liaison vit. men. (m)"))},
        {QStringLiteral("Coefficient surfacique de l'imposte"),
         CoefficientFacultatif(QStringLiteral("Coefficient surfacique de l'imposte (Up)"), sansImposte)},
        {QStringLiteral("Surface de l'imposte"),
         Facultatif(Surface(QStringLiteral("Surface de l'imposte (m²)")), sansImposte)},
        {QStringLiteral("Surface vitrée en imposte"),
         Facultatif(Surface(QStringLiteral("Surface vitrée en imposte (m²)")), sansImposte)},
        {QStringLiteral("Coefficient linéique de l'imposte"),
         Facultatif(Linéique(QStringLiteral("Coefficient linéique de l'imposte (psi-p)")), sansImposte)},
        {QStringLiteral("Longueur de liaison men. imp."),
         Facultatif(Longueur(QStringLiteral("Longueur de liaison men. imp. (m)")), sansImposte)},
        {QStringLiteral("Coefficient surfacique de l'allège"),
         CoefficientFacultatif(QStringLiteral("Coefficient surfacique de l'allège (Up)"), sansAllège)},
        {QStringLiteral("Surface vitrée en allège"),
         Facultatif(Surface(QStringLiteral("Surface vitrée en allège (m²)")), sansAllège)},
        {QStringLiteral("Coefficient linéique de l'allège"),
         Facultatif(Linéique(QStringLiteral("Coefficient linéique de l'allège (psi-p)")), sansAllège)},
        {QStringLiteral("Longueur de liaison men. allè."),
         Facultatif(Longueur(QStringLiteral("Longueur de liaison men. allè. (m)")), sansAllège)},
        {QStringLiteral("Résistance additionnelle volets"),
         ChampNombre::Entre(QStringLiteral("Résistance additionnelle volets (R)"),
                            QStringLiteral("une résistance thermique"), 0, 1, m2KW)
             .vide(QStringLiteral("sans volets"))},
        {QStringLiteral("Coefficient surfacique du coffre"),
         CoefficientFacultatif(QStringLiteral("Coefficient surfacique du coffre (Uc)"),
                               QStringLiteral("sans coffre"))},
        {QStringLiteral("Surface du coffre"),
         Facultatif(Surface(QStringLiteral("Surface du coffre (m²)")), QStringLiteral("sans coffre"))},
    };
    return lignes;
}

// Ce qu'accepte une colonne d'une ligne de couche (ou de toute ligne sans libellé connu).
std::optional<ChampNombre> champDeColonne(int colonne)
{
    switch (colonne) {
    case ColonneU::Épaisseur:
        // Effacée ou tapée 0, l'épaisseur dit la même chose : la couche n'en a pas (sa
        // résistance est alors 0, ou celle qui est tapée quand elle n'a pas de conductivité).
        return ChampNombre::Entre(QStringLiteral("Épaisseur d (m)"), QStringLiteral("une épaisseur"), 0, 10, mètres)
            .vide(QStringLiteral("la couche n'a pas d'épaisseur"));
    case ColonneU::Conductivité:
        // De même, effacée ou tapée 0 (ce que la feuille montre d'une conductivité effacée),
        // la couche n'a pas de conductivité : elle ne compte pas.
        return ChampNombre::Entre(QStringLiteral("Conductivité λ"),
                                  QStringLiteral("une conductivité thermique"), 0, 500, WmK)
            .vide(QStringLiteral("sans conductivité, la couche ne compte pas"));
    case ColonneU::RésistanceSuperficielle:
        return RésistanceSuperficielle(QStringLiteral("Rsi et Rse")).vide();
    case ColonneU::Résistance:
        return ChampNombre::Positif(QStringLiteral("Résistance R"),
                                    QStringLiteral("une résistance thermique"), 100, m2KW)
            .décimales(3)
            .vide(QStringLiteral("R se calcule de d et de λ"));
    case ColonneU::UJour:
        return ChampNombre::Entre(QStringLiteral("U jour"),
                                  QStringLiteral("un coefficient de transmission"), 0, 100, Wm2K)
            .vide();
    case ColonneU::UNuit:
        return ChampNombre::Entre(QStringLiteral("U nuit"),
                                  QStringLiteral("un coefficient de transmission"), 0, 100, Wm2K)
            .vide();
    default:
        return std::nullopt;
    }
}

const LigneNommée* ligneNommée(const QString& libellé)
{
    for (const LigneNommée& l : lignesNommées())
        if (libellé.startsWith(l.début))
            return &l;
    return nullptr;
}

SaisieCelluleU depuisLue(const SaisieLue& lue, bool calcul)
{
    if (!lue.acceptée()) {
        QString texte = lue.refus;
        if (calcul)
            texte += QStringLiteral(" Un calcul comme 1.20*0.80 est accepté aussi.");
        return {false, {}, texte};
    }
    return {true, lue.texte, {}};
}

} // namespace

std::optional<ChampNombre> ChampCelluleU(const FeuilleU& f, int ligne, int colonne)
{
    if (colonne < ColonneU::Épaisseur || colonne > ColonneU::UNuit)
        return std::nullopt;
    if (const LigneNommée* l = ligneNommée(f.texte(ligne, ColonneU::Composant)))
        return l->champ;
    return champDeColonne(colonne);
}

bool EstLigneNommée(const FeuilleU& f, int ligne)
{
    return ligneNommée(f.texte(ligne, ColonneU::Composant)) != nullptr;
}

bool EstRésistanceSuperficielle(const FeuilleU& f, int ligne, int colonne)
{
    if (colonne != ColonneU::RésistanceSuperficielle)
        return false;
    const QString libellé = f.texte(ligne, ColonneU::Composant);
    return libellé.startsWith(QStringLiteral("Résistance de sortie"))
        || libellé.startsWith(QStringLiteral("Résistance d'entrée"))
        || libellé.startsWith(QStringLiteral("Résistance  d'entrée"));
}

SaisieCelluleU LitSaisieCelluleU(const FeuilleU& f, int ligne, int colonne, const QString& saisie)
{
    const std::optional<ChampNombre> champ = ChampCelluleU(f, ligne, colonne);
    if (!champ)
        return {true, saisie, {}};
    const QString masque = MasqueFormuleLigne(f.texte(ligne, ColonneU::Composant));
    if (masque.isEmpty()) {
        SaisieCelluleU lue = depuisLue(LitSaisie(*champ, saisie), false);
        // Un champ gardé à un nombre fixe de décimales les montre toutes, comme la feuille
        // écrit les mêmes grandeurs.
        if (lue.acceptée && champ->décimalesMax > 0 && !lue.texte.isEmpty())
            lue.texte = FormatMasque(ValeurSaisie(lue.texte),
                                     QStringLiteral("#0.") + QString(champ->décimalesMax, u'0'));
        return lue;
    }
    // Ligne de formule : ce qui n'est pas un nombre est un calcul ; ce que la calculatrice
    // dit de son échec est dans le refus.
    const SaisieLue lue = LitSaisieOuCalcul(*champ, saisie);
    if (!lue.acceptée())
        return depuisLue(lue, true);
    if (lue.issue == SaisieLue::Issue::Vide)
        return {true, QString(), {}};
    // La valeur écrite est celle du masque : c'est elle que le calcul lira.
    QString écrit = FormatMasque(lue.valeur, masque);
    écrit.replace(u',', u'.');
    const SaisieLue arrondie = LitSaisie(*champ, écrit);
    if (!arrondie.acceptée())
        return depuisLue(arrondie, true);
    return {true, écrit, {}};
}
