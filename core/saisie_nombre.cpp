#include "core/saisie_nombre.h"

#include "core/calcul_expression.h"
#include "core/lecture_verifiee.h"
#include "core/messages.h"
#include "core/nombres.h"

#include <algorithm>
#include <cmath>

namespace {

// Un nombre du message d'un champ, écrit comme le champ écrit ce qu'il garde : ses milliers
// groupés dans un champ qui les groupe (« 10 000 000 »).
QString NombreDuChamp(const ChampNombre& c, double valeur)
{
    const QString n = NombreEnTexte(valeur);
    return c.milliersGroupés ? MilliersGroupés(n) : n;
}

// Une borne et son unité (« 30 °C », « 100 % », « 0.1 m »).
QString Borne(const ChampNombre& c, double valeur)
{
    const QString n = NombreDuChamp(c, valeur);
    return c.unité.isEmpty() ? n : n + u' ' + c.unité;
}

QString Début(const ChampNombre& c)
{
    return QStringLiteral("« %1 » : ").arg(c.nom);
}

// « une décimale », « deux décimales », « 3 décimales ».
QString Décimales(int n)
{
    if (n == 1)
        return QStringLiteral("une décimale");
    if (n == 2)
        return QStringLiteral("deux décimales");
    return QStringLiteral("%1 décimales").arg(n);
}

// La valeur s'écrit-elle avec au plus `n` décimales ? (0.15 oui, 0.125 non, pour 2.)
bool AuPlusDécimales(double v, int n)
{
    const double x = v * std::pow(10.0, n);
    return std::abs(x - std::round(x)) <= 1e-9 * std::max(1.0, std::abs(x));
}

// Une espace qui peut grouper des milliers : ordinaire, insécable, ou fine insécable.
bool EstBlancMilliers(QChar c)
{
    return c == u' ' || c == EspaceInsécable || c == QChar(0x202F);
}

bool EstChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Le refus d'un texte dont des chiffres sont séparés par des blancs qui ne groupent pas
// des milliers.
QString MalGroupé(const QString& texte)
{
    return QStringLiteral("« %1 » n'est pas un nombre : une espace n'y sépare que les milliers, par groupes de "
                          "trois chiffres (« 1\u00A0250 », « 12\u00A0345,5 »).")
        .arg(LectureVérifiée::extrait(texte));
}

} // namespace

ChampNombre ChampNombre::Entre(const QString& nom, const QString& genre, double minimum, double maximum,
                               const QString& unité)
{
    ChampNombre c;
    c.nom = nom;
    c.genre = genre;
    c.minimum = minimum;
    c.maximum = maximum;
    c.unité = unité;
    return c;
}

ChampNombre ChampNombre::Positif(const QString& nom, const QString& genre, double maximum, const QString& unité)
{
    ChampNombre c = Entre(nom, genre, 0, maximum, unité);
    c.minimumExclu = true;
    return c;
}

QString ChampNombre::accepte() const
{
    QString quoi = genre.isEmpty() ? (entier ? QStringLiteral("un nombre entier") : QStringLiteral("un nombre")) : genre;
    const bool bas = std::isfinite(minimum), haut = std::isfinite(maximum);
    if (bas && haut && !minimumExclu)
        quoi += QStringLiteral(" de %1 à %2").arg(NombreDuChamp(*this, minimum), Borne(*this, maximum));
    else if (bas && haut)
        quoi += QStringLiteral(" au-dessus de %1 et jusqu'à %2").arg(Borne(*this, minimum), Borne(*this, maximum));
    else if (bas)
        quoi += (minimumExclu ? QStringLiteral(" au-dessus de %1") : QStringLiteral(" d'au moins %1"))
                    .arg(Borne(*this, minimum));
    else if (haut)
        quoi += QStringLiteral(" d'au plus %1").arg(Borne(*this, maximum));
    if (décimalesMax > 0 && !entier)
        quoi += QStringLiteral(", à %1 au plus").arg(Décimales(décimalesMax));
    if (fourchettePermise)
        quoi += QStringLiteral(", ou une fourchette « a à b »");
    if (videPermis)
        quoi += sensDuVide.isEmpty() ? QStringLiteral(", ou rien") : QStringLiteral(", ou rien (%1)").arg(sensDuVide);
    if (formule)
        quoi += QStringLiteral(", ou un calcul qui le donne (« 1.2*0.8 »)");
    QString phrase = QStringLiteral("Le champ accepte %1").arg(quoi);
    phrase += entier ? QStringLiteral(".") : QStringLiteral(" ; la virgule ou le point marque les décimales.");
    return phrase;
}

std::optional<QString> SansGroupementDesMilliers(const QString& texte)
{
    const qsizetype n = texte.size();
    QString sortie;
    sortie.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        if (!EstChiffre(texte.at(i))) {
            sortie += texte.at(i++);
            continue;
        }
        // Une suite de chiffres, et les groupes que des blancs en séparent.
        const qsizetype début = i;
        while (i < n && EstChiffre(texte.at(i)))
            ++i;
        bool groupement = i - début <= 3;
        // Après un séparateur décimal, des chiffres ne se groupent pas.
        if (début > 0 && (texte.at(début - 1) == u'.' || texte.at(début - 1) == u','))
            groupement = false;
        QString chiffres = texte.mid(début, i - début);
        int groupes = 0;
        while (i < n && EstBlancMilliers(texte.at(i))) {
            qsizetype j = i;
            while (j < n && EstBlancMilliers(texte.at(j)))
                ++j;
            // Des blancs qui ne mènent pas à un chiffre ne sont pas du nombre.
            if (j >= n || !EstChiffre(texte.at(j)))
                break;
            qsizetype k = j;
            while (k < n && EstChiffre(texte.at(k)))
                ++k;
            if (j - i != 1 || k - j != 3)
                groupement = false;
            chiffres += texte.mid(j, k - j);
            ++groupes;
            i = k;
        }
        if (groupes > 0 && !groupement)
            return std::nullopt;
        sortie += chiffres;
    }
    return sortie;
}

QString SaisieNormalisée(const QString& texte)
{
    QString t = texte.trimmed();
    const std::optional<QString> sansMilliers = SansGroupementDesMilliers(t);
    double v = 0;
    if (!sansMilliers || !EstNombre(*sansMilliers, &v))
        return t;
    t = *sansMilliers;
    t.replace(u',', u'.');
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    if (t.endsWith(u'.'))
        t.chop(1);
    // Un nombre tapé avec un exposant (« 1e3 ») se garde et se montre comme le programme
    // l'écrit (« 1000 ») ; un zéro n'a pas de signe (« -0 » se garde « 0 »).
    if (t.contains(u'e') || t.contains(u'E'))
        return NombreEnTexte(v == 0 ? 0.0 : v);
    if (v == 0 && t.startsWith(u'-'))
        t.remove(0, 1);
    return t;
}

SaisieLue LitSaisie(const ChampNombre& champ, const QString& texte)
{
    // Une case qui accepte un calcul se lit comme une cellule de feuille ; son refus dit ce
    // que la case accepte, calcul compris.
    if (champ.formule) {
        ChampNombre seul = champ;
        seul.formule = false;
        SaisieLue calculée = LitSaisieOuCalcul(seul, texte);
        calculée.refus.replace(seul.accepte(), champ.accepte());
        return calculée;
    }
    SaisieLue lue;
    const QString t = SaisieNormalisée(texte);
    const auto refuse = [&](const QString& raison) {
        lue.issue = SaisieLue::Issue::Refusée;
        lue.refus = Début(champ) + raison + u'\n' + champ.accepte();
        return lue;
    };
    if (t.isEmpty()) {
        if (!champ.videPermis)
            return refuse(QStringLiteral("une valeur doit être tapée."));
        lue.issue = SaisieLue::Issue::Vide;
        return lue;
    }
    double v = 0;
    if (const qsizetype à = t.indexOf(u'à'); champ.fourchettePermise && à >= 0) {
        // Une fourchette : ses deux bornes, chacune un nombre que le champ accepte.
        ChampNombre borne = champ;
        borne.fourchettePermise = false;
        const QString textes[2] = {SaisieNormalisée(t.left(à)), SaisieNormalisée(t.mid(à + 1))};
        double bornes[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            if (!EstNombre(textes[i], &bornes[i]))
                return refuse(QStringLiteral("« %1 » n'est pas une fourchette de deux nombres.")
                                  .arg(LectureVérifiée::extrait(t)));
        for (int i = 0; i < 2; ++i) {
            const SaisieLue b = LitSaisie(borne, textes[i]);
            if (!b.acceptée())
                return refuse(QStringLiteral("%1 n'est pas une valeur possible.").arg(Borne(champ, bornes[i])));
        }
        if (bornes[0] > bornes[1])
            return refuse(QStringLiteral("dans « %1 », la première borne dépasse la seconde.")
                              .arg(LectureVérifiée::extrait(t)));
        lue.issue = SaisieLue::Issue::Nombre;
        lue.valeur = (bornes[0] + bornes[1]) / 2;
        lue.texte = textes[0] + QStringLiteral(" à ") + textes[1];
        return lue;
    }
    if (!EstNombre(t, &v)) {
        if (!SansGroupementDesMilliers(t))
            return refuse(MalGroupé(t));
        return refuse(QStringLiteral("« %1 » n'est pas un nombre.").arg(LectureVérifiée::extrait(t)));
    }
    if (champ.entier && v != std::floor(v))
        return refuse(QStringLiteral("%1 n'est pas un nombre entier.").arg(t));
    const bool dessous = champ.minimumExclu ? v <= champ.minimum : v < champ.minimum;
    if (dessous || v > champ.maximum)
        return refuse(QStringLiteral("%1 n'est pas une valeur possible.").arg(Borne(champ, v)));
    if (champ.décimalesMax > 0 && !AuPlusDécimales(v, champ.décimalesMax))
        return refuse(QStringLiteral("%1 a plus de %2.").arg(t, Décimales(champ.décimalesMax)));
    lue.issue = SaisieLue::Issue::Nombre;
    lue.valeur = v;
    lue.texte = champ.milliersGroupés ? MilliersGroupés(t) : t;
    return lue;
}

SaisieLue LitSaisieOuCalcul(const ChampNombre& champ, const QString& texte)
{
    const SaisieLue lue = LitSaisie(champ, texte);
    double v = 0;
    const QString t = SaisieNormalisée(texte);
    if (lue.acceptée() || t.isEmpty() || EstNombre(t, &v))
        return lue;
    // Ni vide ni nombre : un calcul, que la calculatrice mène sans rien montrer ; ce qu'elle
    // dit de son échec passe dans le refus du champ. Ses nombres se tapent comme les autres,
    // milliers groupés compris (« 2 000*1,5 ») ; les espaces autour des opérateurs
    // (« 2 + 3 ») ne sont que de la mise en page. Des chiffres séparés autrement
    // (« 12 34*2 ») ne sont pas un calcul : leur refus est celui d'un nombre mal groupé.
    const std::optional<QString> sansMilliers = SansGroupementDesMilliers(t);
    if (!sansMilliers)
        return lue;
    QString calcul = *sansMilliers;
    calcul.removeIf([](QChar c) { return EstBlancMilliers(c); });
    MessagesScriptés raisons;
    const std::optional<QString> résultat = CalculExpression(calcul, raisons);
    const std::optional<double> valeur = résultat ? NombreDuCalcul(*résultat) : std::nullopt;
    if (!valeur) {
        SaisieLue refus = lue;
        // Un texte à lettres n'est pas un calcul ; d'un calcul manqué (« 2*(3 »), la raison.
        const bool lettres = std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); });
        QString raison = lettres || raisons.textes().isEmpty()
                             ? QStringLiteral("n'est ni un nombre ni un calcul.")
                             : QStringLiteral("ne se calcule pas : ") + raisons.textes().join(QStringLiteral(" ; "));
        if (!raison.endsWith(u'.'))
            raison += u'.';
        refus.refus.replace(QStringLiteral("n'est pas un nombre."), raison);
        return refus;
    }
    return LitSaisie(champ, NombreEnTexte(*valeur));
}

bool MêmeNombre(const QString& tapé, const QString& texteGardé)
{
    const QString a = SaisieNormalisée(tapé), b = SaisieNormalisée(texteGardé);
    if (a == b)
        return true;
    double x = 0, y = 0;
    return EstNombre(a, &x) && EstNombre(b, &y) && x == y;
}
