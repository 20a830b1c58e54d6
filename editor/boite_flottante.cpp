#include "editor/boite_flottante.h"

#include "core/nombres.h"

#include <algorithm>

namespace {

// Le texte d'un nombre mis au masque, « , » remplacée par « . ».
QString AuMasque(double valeur, const QString& masque)
{
    QString t = FormatMasque(valeur, masque);
    t.replace(u',', u'.');
    return t;
}

// Position (à partir de 0) du premier « ; » ; −1 quand il manque.
qsizetype PointVirgule(const QString& texte)
{
    return texte.indexOf(u';');
}

} // namespace

void BoîteFlottante::sélectionne(int début, int longueur)
{
    const int n = int(texte.size());
    début = std::clamp(début, 0, n);
    longueur = std::clamp(longueur, 0, n - début);
    débutSélection = début;
    longueurSélection = longueur;
}

void BoîteFlottante::placeCurseur(int p)
{
    sélectionne(p, 0);
}

void BoîteFlottante::tape(QChar c)
{
    sélectionne(débutSélection, longueurSélection);
    texte.replace(débutSélection, longueurSélection, c);
    placeCurseur(débutSélection + 1);
}

void BoîteFlottante::supprime()
{
    sélectionne(débutSélection, longueurSélection);
    if (longueurSélection > 0)
        texte.remove(débutSélection, longueurSélection);
    else if (débutSélection < texte.size())
        texte.remove(débutSélection, 1);
    placeCurseur(débutSélection);
}

void BoîteFlottante::fixeTexte(const QString& t)
{
    texte = t;
    placeCurseur(0);
}

QString TexteAngle(double angle)
{
    return AuMasque(angle, QStringLiteral("##0.00"));
}

QString TexteLongueur(double longueurM)
{
    return AuMasque(longueurM, QStringLiteral("###,##0.00"));
}

QString TexteLecture(double angle, double longueurM)
{
    return TexteAngle(angle) + QStringLiteral("° ; ") + TexteLongueur(longueurM) + QStringLiteral(" m");
}

QString TexteLectureVide()
{
    return TexteLecture(0, 0);
}

std::optional<LectureBoîte> LitBoîte(const QString& texte)
{
    const qsizetype i = PointVirgule(texte);
    // p = i + 1 ; l'angle a p − 3 caractères, la longueur commence en p + 2 (à partir de 1).
    if (i < 0 || i - 2 < 1 || texte.size() - (i + 2) < 2)
        return std::nullopt;
    QString t = texte;
    t.replace(u',', u'.');
    LectureBoîte l;
    l.angle = ValeurSaisie(t.left(i - 2));
    l.longueur = ValeurSaisie(t.mid(i + 2).chopped(2));
    return l;
}

ChampNombre ChampAngleBoîte()
{
    return ChampNombre::Entre(QStringLiteral("Angle (°)"), QStringLiteral("un angle"), -360, 360, QStringLiteral("°"));
}

ChampNombre ChampLongueurBoîte()
{
    return ChampNombre::Positif(QStringLiteral("Longueur (m)"), QStringLiteral("une longueur"), 1000,
                                QStringLiteral("m"));
}

SaisieLue LitChampBoîte(const QString& texte, ChampBoîte champ)
{
    const ChampNombre c = champ == ChampBoîte::Angle ? ChampAngleBoîte() : ChampLongueurBoîte();
    const std::optional<std::pair<int, int>> place = SélectionDuChamp(texte, champ);
    if (!place)
        return LitSaisie(ChampLongueurBoîte(), texte);
    return LitSaisie(c, texte.mid(place->first, place->second));
}

std::optional<std::pair<int, int>> SélectionDuChamp(const QString& texte, ChampBoîte champ)
{
    const qsizetype i = PointVirgule(texte);
    if (i < 2 || texte.size() - (i + 2) < 2)
        return std::nullopt;
    if (champ == ChampBoîte::Angle)
        return std::pair{0, int(i - 2)};
    const int début = int(i + 2);
    return std::pair{début, int(texte.size()) - début - 2};
}

std::optional<int> CurseurDuChamp(const QString& texte, ChampBoîte champ)
{
    const int p = champ == ChampBoîte::Angle ? int(PointVirgule(texte)) - 2 : int(texte.size()) - 2;
    if (p < 0)
        return std::nullopt;
    return p;
}

QString TexteLongueurTapée(double angle, const QString& ancien)
{
    QString gardé = ancien.mid(PointVirgule(ancien) + 2);
    gardé.replace(u',', u'.');
    return TexteAngle(angle) + QStringLiteral("° ; ") + gardé;
}

QString TexteAngleTapé(const QString& ancien, double longueurM)
{
    QString gardé = ancien.left(PointVirgule(ancien) + 1);
    gardé.replace(u',', u'.');
    return gardé + u' ' + TexteLongueur(longueurM) + QStringLiteral(" m");
}

PlaceBoîte PlacePrèsDuPointeur(double W, double H, double w, double h, double x, double y)
{
    PlaceBoîte p;
    p.gauche = W - w - 150 > x ? x + 180 : x - 180 - w;
    p.haut = H - h - 200 > y ? y + 180 : y - 180 - h - 50;
    return p;
}
