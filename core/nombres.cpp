#include "core/nombres.h"

#include <QVarLengthArray>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

bool estBlanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool estChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// Chiffres décimaux d'un nombre positif non nul, arrondis à `chiffres` chiffres
// significatifs : valeur = 0.d1d2d3… × 10^(exposant + 1), d1 non nul.
struct Décimal {
    QString chiffres; // sans zéros de fin (au moins un chiffre)
    int exposant = 0; // exposant décimal du premier chiffre
};

Décimal décompose(double valeurPositive, int chiffres)
{
    // Écriture scientifique exacte, arrondie à `chiffres` chiffres : « d.ddddde+XX ».
    char tampon[64];
    const std::to_chars_result r =
        std::to_chars(tampon, tampon + sizeof tampon, valeurPositive, std::chars_format::scientific, chiffres - 1);
    const QLatin1StringView e(tampon, r.ptr - tampon);
    const qsizetype posE = e.indexOf(u'e');
    Décimal d;
    d.chiffres = e.left(posE).toString();
    d.chiffres.remove(u'.');
    d.exposant = e.mid(posE + 1).toInt();
    while (d.chiffres.size() > 1 && d.chiffres.endsWith(u'0'))
        d.chiffres.chop(1);
    return d;
}

} // namespace

double ValeurNumérique(const QString& texte)
{
    // On recopie les caractères acceptés (tous ASCII) en sautant les blancs, puis on
    // convertit.
    QVarLengthArray<char, 64> nombre;
    const auto ajoute = [&](QChar c) { nombre.append(char(c.unicode())); };
    qsizetype i = 0;
    const qsizetype n = texte.size();
    auto suivant = [&]() -> QChar {
        while (i < n && estBlanc(texte.at(i)))
            ++i;
        return i < n ? texte.at(i) : QChar();
    };
    QChar c = suivant();
    if (c == u'-' || c == u'+') {
        ajoute(c);
        ++i;
        c = suivant();
    }
    bool chiffreVu = false;
    while (estChiffre(c)) {
        ajoute(c);
        chiffreVu = true;
        ++i;
        c = suivant();
    }
    if (c == u'.') {
        ajoute(c);
        ++i;
        c = suivant();
        while (estChiffre(c)) {
            ajoute(c);
            chiffreVu = true;
            ++i;
            c = suivant();
        }
    }
    if (!chiffreVu)
        return 0.0;
    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        QVarLengthArray<char, 8> exposant;
        exposant.append('e');
        ++i;
        c = suivant();
        if (c == u'-' || c == u'+') {
            exposant.append(char(c.unicode()));
            ++i;
            c = suivant();
        }
        bool chiffreExposant = false;
        while (estChiffre(c)) {
            exposant.append(char(c.unicode()));
            chiffreExposant = true;
            ++i;
            c = suivant();
        }
        if (chiffreExposant)
            nombre.append(exposant.constData(), exposant.size());
    }
    if (nombre.back() == '.')
        nombre.removeLast();
    // Conversion directe (exacte, sans dépendre des réglages régionaux) ; les cas limites
    // (dépassement, valeur trop petite) passent par la conversion de Qt ci-dessous.
    {
        const char* début = nombre.constData() + (nombre.front() == '+' ? 1 : 0);
        double v = 0;
        const std::from_chars_result r = std::from_chars(début, nombre.constData() + nombre.size(), v);
        if (r.ec == std::errc() && r.ptr == nombre.constData() + nombre.size() && std::isfinite(v))
            return v;
    }
    const QString texteNombre = QString::fromLatin1(nombre.constData(), nombre.size());
    bool ok = false;
    double v = texteNombre.toDouble(&ok);
    if (!ok) {
        // Dépassement : on borne plutôt que de rendre une valeur infinie.
        if (texteNombre.contains(u'e')) {
            const bool négatif = texteNombre.startsWith(u'-');
            const int exp = texteNombre.mid(texteNombre.indexOf(u'e') + 1).toInt();
            if (exp > 0)
                return négatif ? -DBL_MAX : DBL_MAX;
            return 0.0;
        }
        return 0.0;
    }
    if (std::isinf(v))
        return v > 0 ? DBL_MAX : -DBL_MAX;
    return v;
}

double ValeurSaisie(const QString& texte)
{
    QString t = texte;
    t.replace(u',', u'.');
    t.remove(EspaceInsécable);
    t.remove(QChar(0x202F));
    return ValeurNumérique(t);
}

bool EstNombre(const QString& texte, double* valeur, SéparateurDécimal séparateur)
{
    const bool virguleSeule = séparateur == SéparateurDécimal::Virgule;
    QString t = texte;
    if (virguleSeule) {
        qsizetype début = 0, fin = t.size();
        while (début < fin && t.at(début) == u' ')
            ++début;
        while (fin > début && t.at(fin - 1) == u' ')
            --fin;
        t = t.mid(début, fin - début);
    } else {
        t = t.trimmed();
    }
    qsizetype i = 0;
    const qsizetype n = t.size();
    QString nombre;
    if (i < n && (t.at(i) == u'-' || t.at(i) == u'+'))
        nombre += t.at(i++);
    int chiffres = 0;
    while (i < n && estChiffre(t.at(i))) {
        nombre += t.at(i++);
        ++chiffres;
    }
    if (i < n && (t.at(i) == u',' || (!virguleSeule && t.at(i) == u'.'))) {
        nombre += u'.';
        ++i;
        while (i < n && estChiffre(t.at(i))) {
            nombre += t.at(i++);
            ++chiffres;
        }
    }
    if (chiffres == 0)
        return false;
    if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
        nombre += u'e';
        ++i;
        if (i < n && (t.at(i) == u'-' || t.at(i) == u'+'))
            nombre += t.at(i++);
        int chiffresExposant = 0;
        while (i < n && estChiffre(t.at(i))) {
            nombre += t.at(i++);
            ++chiffresExposant;
        }
        if (chiffresExposant == 0)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    const double v = nombre.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (valeur)
        *valeur = v;
    return true;
}

QString NombreEnTexte(double valeur, int chiffres)
{
    if (!std::isfinite(valeur) || valeur == 0.0)
        return QStringLiteral("0");
    const bool négatif = valeur < 0;
    const Décimal d = décompose(std::fabs(valeur), chiffres);
    QString r;
    if (d.exposant < -4 || d.exposant >= chiffres) {
        r = d.chiffres.left(1);
        if (d.chiffres.size() > 1)
            r += u'.' + d.chiffres.mid(1);
        r += u'E';
        r += d.exposant < 0 ? u'-' : u'+';
        r += QString::number(std::abs(d.exposant)).rightJustified(2, u'0');
    } else if (d.exposant < 0) {
        r = QStringLiteral("0.") + QString(-d.exposant - 1, u'0') + d.chiffres;
    } else if (d.chiffres.size() <= d.exposant + 1) {
        r = d.chiffres + QString(d.exposant + 1 - d.chiffres.size(), u'0');
    } else {
        r = d.chiffres.left(d.exposant + 1) + u'.' + d.chiffres.mid(d.exposant + 1);
    }
    return négatif ? u'-' + r : r;
}

QString NombreEnTexteSimple(float valeur)
{
    return NombreEnTexte(static_cast<double>(valeur), 7);
}

QString NombreEnTexteExact(double valeur)
{
    const QString court = NombreEnTexte(valeur, 15);
    double relu = 0;
    if (!std::isfinite(valeur) || (EstNombre(court, &relu) && relu == valeur))
        return court;
    return NombreEnTexte(valeur, 17);
}

QString SimpleEnTexteExact(float valeur)
{
    for (int chiffres : {7, 8, 9}) {
        const QString t = NombreEnTexte(double(valeur), chiffres);
        double relu = 0;
        if (!std::isfinite(valeur) || (EstNombre(t, &relu) && float(relu) == valeur))
            return t;
    }
    return NombreEnTexte(double(valeur), 9);
}

QString NombreEnTexteStr(double valeur)
{
    QString t = NombreEnTexte(valeur);
    if (t.startsWith(QStringLiteral("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0.")))
        t.remove(1, 1);
    if (!t.startsWith(u'-'))
        t.prepend(u' ');
    return t;
}

QString FormatMasque(double valeur, const QString& masque)
{
    // Analyse du masque : préfixe littéral, partie entière, partie décimale, suffixe.
    qsizetype début = 0;
    while (début < masque.size() && !QStringView(u"#0,.").contains(masque.at(début)))
        ++début;
    qsizetype fin = masque.size();
    while (fin > début && !QStringView(u"#0,.").contains(masque.at(fin - 1)))
        --fin;
    const QString préfixe = masque.left(début);
    const QString suffixe = masque.mid(fin);
    const QString corps = masque.mid(début, fin - début);
    const qsizetype point = corps.indexOf(u'.');
    const QString partieEntière = point < 0 ? corps : corps.left(point);
    const QString partieDécimale = point < 0 ? QString() : corps.mid(point + 1);
    const int entiersObligatoires = int(partieEntière.count(u'0'));
    const bool groupement = partieEntière.contains(u',');
    const int décimalesObligatoires = int(partieDécimale.count(u'0'));
    const int décimalesMax = décimalesObligatoires + int(partieDécimale.count(u'#'));

    if (!std::isfinite(valeur))
        valeur = 0.0;
    const bool négatif = valeur < 0;

    // Chiffres de la partie entière et des décimales, arrondis sur l'écriture décimale.
    QString entiers;  // sans zéros de tête
    QString décimales(décimalesMax, u'0');
    if (valeur != 0.0) {
        const Décimal d = décompose(std::fabs(valeur), 15);
        // Chiffres à la position 10^p : d.chiffres[i] a le poids 10^(exposant − i).
        const int dernierPoids = -décimalesMax; // on garde les poids ≥ dernierPoids
        QString gardés; // du poids max(exposant, 0) jusqu'à dernierPoids
        const int poidsHaut = std::max(d.exposant, 0);
        for (int p = poidsHaut; p >= dernierPoids; --p) {
            const int idx = d.exposant - p;
            gardés += (idx >= 0 && idx < d.chiffres.size()) ? d.chiffres.at(idx) : u'0';
        }
        const int idxSuivant = d.exposant - (dernierPoids - 1);
        const bool arrondiHaut = idxSuivant >= 0 && idxSuivant < d.chiffres.size()
            && d.chiffres.at(idxSuivant) >= u'5';
        if (arrondiHaut) {
            qsizetype k = gardés.size() - 1;
            while (k >= 0) {
                if (gardés.at(k) == u'9') {
                    gardés[k] = u'0';
                    --k;
                } else {
                    gardés[k] = QChar(gardés.at(k).unicode() + 1);
                    break;
                }
            }
            if (k < 0)
                gardés.prepend(u'1');
        }
        entiers = gardés.left(gardés.size() - décimalesMax);
        décimales = gardés.right(décimalesMax);
        while (entiers.startsWith(u'0'))
            entiers.remove(0, 1);
    }
    if (entiers.size() < entiersObligatoires)
        entiers = QString(entiersObligatoires - entiers.size(), u'0') + entiers;
    if (groupement && entiers.size() > 3) {
        for (qsizetype k = entiers.size() - 3; k > 0; k -= 3)
            entiers.insert(k, EspaceInsécable);
    }
    while (décimales.size() > décimalesObligatoires && décimales.endsWith(u'0'))
        décimales.chop(1);

    auto sansChiffreNonNul = [](const QString& t) {
        for (QChar c : t)
            if (c >= u'1' && c <= u'9')
                return false;
        return true;
    };
    const bool nul = sansChiffreNonNul(entiers) && sansChiffreNonNul(décimales);
    QString r = entiers;
    if (!décimales.isEmpty())
        r += u'.' + décimales;
    if (négatif && !nul)
        r.prepend(u'-');
    return préfixe + r + suffixe;
}

QString FormatMasque(const QString& texte, const QString& masque)
{
    double v = 0.0;
    if (!EstNombre(texte, &v))
        return texte;
    return FormatMasque(v, masque);
}

qint64 ArrondiPair(double valeur)
{
    if (std::isnan(valeur))
        return 0;
    const double r = std::nearbyint(valeur);
    if (r >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (r <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

std::optional<qint16> EnEntier16(double valeur)
{
    if (!std::isfinite(valeur))
        return std::nullopt;
    const double r = std::nearbyint(valeur);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(r);
}

std::optional<qint32> EnEntier32(double valeur)
{
    if (!std::isfinite(valeur))
        return std::nullopt;
    const double r = std::nearbyint(valeur);
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<qint32>(r);
}
