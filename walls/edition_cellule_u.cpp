#include "walls/edition_cellule_u.h"

#include "core/messages.h"
#include "core/nombres.h"
#include "walls/calcul_coef_u.h"
#include "walls/champs_feuille_u.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"
#include "walls/services_feuille_u.h"

QString MasqueFormuleLigne(const QString& libellé)
{
    // L'aire et le périmètre se gardent au centimètre ; l'épaisseur du mur, au dixième de
    // millimètre, comme les épaisseurs des couches (« 0,375 » se montre « 0.3750 ») : le
    // calcul du plancher les lit tels qu'ils sont écrits.
    if (libellé == Libellé::AirePlancher || libellé == Libellé::PérimètrePlancher)
        return QStringLiteral("#,##0.00");
    if (libellé == Libellé::ÉpaisseurMur)
        return QStringLiteral("#,##0.0000");
    if (libellé == Libellé::ConductivitéSol)
        return QString();
    if (libellé.startsWith(QStringLiteral("Surface de menuiserie"))
        || libellé.startsWith(QStringLiteral("Surface de vitrage")) || libellé == Libellé::LiaisonVitrage
        || libellé == QStringLiteral("Surface de l'imposte (m²) : ") || libellé == Libellé::LiaisonImposte
        || libellé == Libellé::SurfaceCoffre)
        return QStringLiteral("#,##0.000");
    return QString();
}

QString TexteDeCellule(const QString& saisie, int colonne)
{
    QString t = saisie;
    t.replace(u'\t', u' ');
    return colonne == ColonneU::Paroi ? t.trimmed() : t;
}

bool DésignationEnDouble(const FeuilleU& f, int ligne, const QString& texte)
{
    const QString nom = texte.trimmed();
    if (nom.isEmpty())
        return false;
    for (int r = FeuilleU::LignesFixes; r < f.lignes(); ++r)
        if (r != ligne && f.texte(r, ColonneU::Paroi).trimmed() == nom)
            return true;
    return false;
}

QString MessageDésignationEnDouble(const QString& texte)
{
    return QStringLiteral("Une autre paroi de la bibliothèque porte déjà le nom « %1 ».\r\n"
                          "Donnez à celle-ci un nom qui la distingue.")
        .arg(texte.trimmed());
}

bool ÉcritSaisieCellule(FeuilleU& f, int ligne, int colonne, const QString& saisie, QString* refus)
{
    const SaisieCelluleU lue = LitSaisieCelluleU(f, ligne, colonne, TexteDeCellule(saisie, colonne));
    if (!lue.acceptée) {
        if (refus)
            *refus = lue.refus;
        return false;
    }
    f.fixeTexte(ligne, colonne, lue.texte);
    if (EstRésistanceSuperficielle(f, ligne, colonne))
        f.fixeTexte(ligne, ColonneU::Résistance, lue.texte);
    // La conductivité d'une couche effacée ou tapée 0 : sa résistance, que le calcul tirait
    // de d / λ, part avec elle (une lame d'air, dont la résistance est donnée, a sa
    // conductivité verrouillée).
    if (colonne == ColonneU::Conductivité && ValeurSaisie(lue.texte) == 0 && !EstLigneNommée(f, ligne))
        f.fixeTexte(ligne, ColonneU::Résistance, QString());
    return true;
}

void MontreRefusSaisie(Messages& messages, const QString& refus)
{
    messages.information(refus, IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
}

bool CalculCelluleSi(FeuilleU& f, const QString& saisie, Messages& messages)
{
    QString refus;
    if (!ÉcritSaisieCellule(f, f.grille.ligneCourante(), f.grille.colonneCourante(), saisie, &refus)) {
        MontreRefusSaisie(messages, refus);
        return false;
    }
    return true;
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

bool ValideÉditionCellule(FeuilleU& f, ServicesFeuilleU& s, const QString& texte)
{
    if (!CalculCelluleSi(f, texte, s.messages))
        return false;
    SuiteValidationÉdition(f, s);
    return true;
}

void SuiteValidationÉdition(FeuilleU& f, ServicesFeuilleU& s)
{
    Grille& g = f.grille;
    // Un texte (le nom d'une paroi, un composant) n'entre dans aucun calcul : il s'écrit,
    // sans plus ; la fenêtre de condensation ne suit que le calcul d'une valeur.
    if (ChampCelluleU(f, g.ligneCourante(), g.colonneCourante()))
        CalculCoefUParoi(f, s);
    if (g.ligneCourante() >= g.lignes() - 1) {
        g.fixeLignes(g.lignes() + 1);
        g.fixeHauteurLigne(g.lignes() - 1, FeuilleU::HauteurLigne);
    }
    if (g.colonneCourante() == ColonneU::Paroi)
        g.fixeColonneCourante(ColonneU::RésistanceSuperficielle);
}
