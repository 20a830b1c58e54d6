#include "core/nombres.h"

#include "core/conversion_entier.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <QVarLengthArray>

namespace {

bool estBlanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool estChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// Chiffres décimaux d'un nombre positif non nul, arrondis à `chiffres` chiffres
// significatifs : valeur = 0.d1d2d3… × 10^(exposant + 1), d1 non nul.
struct Décimal {
    char chiffres[48]; // sans zéros de fin (au moins un chiffre)
    int nombreChiffres = 0;
    int exposant = 0; // exposant décimal du premier chiffre
};

// Lit la forme scientifique « d.ddde±xx » de std::to_chars.
void lisScientifique(const char* début, const char* fin, Décimal& d)
{
    d.nombreChiffres = 0;
    const char* p = début;
    for (; p < fin && *p != 'e'; ++p)
        if (*p != '.')
            d.chiffres[d.nombreChiffres++] = *p;
    int exposant = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), fin, exposant);
    d.exposant = exposant;
    while (d.nombreChiffres > 1 && d.chiffres[d.nombreChiffres - 1] == '0')
        --d.nombreChiffres;
}

// L'écriture de référence : `QString::number` arrondit au plus proche, la moitié exacte
// loin de zéro.
void décomposeParQt(double valeurPositive, int chiffres, Décimal& d)
{
    const QByteArray e = QString::number(valeurPositive, 'e', chiffres - 1).toLatin1();
    lisScientifique(e.constData(), e.constData() + e.size(), d);
}

// Même résultat que `décomposeParQt`, sans passer par un texte : l'écriture la plus
// courte qui se relit (std::to_chars) quand elle a au plus 15 chiffres (la grille des
// 15 chiffres est alors plus grossière que celle des doubles : c'est l'arrondi au plus
// proche), sinon l'arrondi à `chiffres` chiffres de std::to_chars. Ce dernier va au pair
// sur une moitié exacte : seul un chiffre suivant égal à 5 peut en être une, et ce cas
// rare passe par l'écriture de référence.
void décompose(double valeurPositive, int chiffres, Décimal& d)
{
    char tampon[64];
    if (chiffres <= 15) {
        const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeurPositive, std::chars_format::scientific);
        lisScientifique(tampon, r.ptr, d);
        if (d.nombreChiffres <= chiffres)
            return;
    }
    const auto suivant =
        std::to_chars(tampon, tampon + sizeof tampon, valeurPositive, std::chars_format::scientific, chiffres);
    const char* e = static_cast<const char*>(std::memchr(tampon, 'e', std::size_t(suivant.ptr - tampon)));
    if (e && e[-1] == '5') {
        décomposeParQt(valeurPositive, chiffres, d);
        return;
    }
    const auto r =
        std::to_chars(tampon, tampon + sizeof tampon, valeurPositive, std::chars_format::scientific, chiffres - 1);
    lisScientifique(tampon, r.ptr, d);
}

// Texte d'un nombre ASCII lu par std::from_chars : signe,
// chiffres, « . » et décimales, exposant « e » signé. Faux quand le nombre sort de la
// portée d'un double (dépassement, ou sous-dépassement vers 0).
bool LitAscii(const char* début, const char* fin, double* valeur)
{
    if (début < fin && *début == '+')
        ++début;
    double v = 0;
    const auto r = std::from_chars(début, fin, v);
    if (r.ec != std::errc() || r.ptr != fin)
        return false;
    *valeur = v;
    return true;
}

// Les caractères d'un nombre, recopiés en ASCII pour std::from_chars.
using NombreAscii = QVarLengthArray<char, 64>;

// La lecture « Val » par Qt, pour les nombres que std::from_chars ne rend pas (hors de
// portée) : le dépassement est borné, le sous-dépassement vaut 0.
double ValeurNumériqueHorsPortée(const QString& nombre)
{
    bool ok = false;
    const double v = nombre.toDouble(&ok);
    if (!ok) {
        if (nombre.contains(u'e')) {
            const bool négatif = nombre.startsWith(u'-');
            const int exp = nombre.mid(nombre.indexOf(u'e') + 1).toInt();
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

} // namespace

double ValeurNumérique(const QString& texte)
{
    // On recopie les caractères acceptés en sautant les blancs, puis on convertit.
    NombreAscii nombre;
    auto ajoute = [&](QChar c) { nombre.append(char(c.unicode())); };
    qsizetype i = 0;
    const qsizetype n = texte.size();
    auto suivant = [&]() -> QChar {
        while (i < n && estBlanc(texte.at(i)))
            ++i;
        return i < n ? texte.at(i) : QChar();
    };
    QChar c = suivant();
    // Le caractère courant est recopié, on passe au suivant.
    auto prend = [&] {
        ajoute(c);
        ++i;
        c = suivant();
    };
    auto signe = [&] {
        if (c == u'-' || c == u'+')
            prend();
    };
    // Les chiffres qui suivent ; vrai quand il y en a au moins un.
    auto chiffres = [&] {
        bool vu = false;
        while (estChiffre(c)) {
            prend();
            vu = true;
        }
        return vu;
    };
    signe();
    bool chiffreVu = chiffres();
    if (c == u'.') {
        prend();
        chiffreVu = chiffres() || chiffreVu;
    }
    if (!chiffreVu)
        return 0.0;
    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        const qsizetype avantExposant = nombre.size();
        ajoute(u'e');
        ++i;
        c = suivant();
        signe();
        if (!chiffres())
            nombre.resize(avantExposant);
    }
    if (nombre.back() == '.')
        nombre.removeLast();
    double v = 0;
    if (LitAscii(nombre.cbegin(), nombre.cend(), &v))
        return v;
    return ValeurNumériqueHorsPortée(QString::fromLatin1(nombre.constData(), nombre.size()));
}

double ValeurSaisie(const QString& texte)
{
    if (!texte.contains(u',') && !texte.contains(EspaceInsécable) && !texte.contains(QChar(0x202F)))
        return ValeurNumérique(texte);
    QString t = texte;
    t.replace(u',', u'.');
    t.remove(EspaceInsécable);
    t.remove(QChar(0x202F));
    return ValeurNumérique(t);
}

bool EstNombre(const QString& texte, double* valeur, SéparateurDécimal séparateur)
{
    const bool virguleSeule = séparateur == SéparateurDécimal::Virgule;
    QStringView t(texte);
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
    const qsizetype n = t.size();
    NombreAscii nombre;
    auto recopie = [&](qsizetype i) { nombre.append(char(t.at(i).unicode())); };
    qsizetype i = 0;
    if (i < n && (t.at(i) == u'-' || t.at(i) == u'+'))
        recopie(i++);
    int chiffres = 0;
    while (i < n && estChiffre(t.at(i))) {
        recopie(i++);
        ++chiffres;
    }
    if (i < n && (t.at(i) == u',' || (!virguleSeule && t.at(i) == u'.'))) {
        nombre.append('.');
        ++i;
        while (i < n && estChiffre(t.at(i))) {
            recopie(i++);
            ++chiffres;
        }
    }
    if (chiffres == 0)
        return false;
    if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
        nombre.append('e');
        ++i;
        if (i < n && (t.at(i) == u'-' || t.at(i) == u'+'))
            recopie(i++);
        int chiffresExposant = 0;
        while (i < n && estChiffre(t.at(i))) {
            recopie(i++);
            ++chiffresExposant;
        }
        if (chiffresExposant == 0)
            return false;
    }
    if (i != n)
        return false;
    // Un « . » final (« 5. ») se lit comme le nombre entier.
    if (nombre.back() == '.')
        nombre.removeLast();
    double v = 0;
    if (!LitAscii(nombre.cbegin(), nombre.cend(), &v) || !std::isfinite(v))
        return false;
    if (valeur)
        *valeur = v;
    return true;
}

int ÉcritNombreEnTexte(double valeur, int chiffres, char* tampon)
{
    if (!std::isfinite(valeur) || valeur == 0.0) {
        tampon[0] = '0';
        return 1;
    }
    Décimal d;
    décompose(std::fabs(valeur), chiffres, d);
    char* p = tampon;
    if (valeur < 0)
        *p++ = '-';
    const int n = d.nombreChiffres;
    if (d.exposant < -4 || d.exposant >= chiffres) {
        *p++ = d.chiffres[0];
        if (n > 1) {
            *p++ = '.';
            std::memcpy(p, d.chiffres + 1, std::size_t(n - 1));
            p += n - 1;
        }
        *p++ = 'E';
        *p++ = d.exposant < 0 ? '-' : '+';
        const int e = std::abs(d.exposant);
        if (e < 10)
            *p++ = '0';
        p = std::to_chars(p, p + 4, e).ptr;
    } else if (d.exposant < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int z = 0; z < -d.exposant - 1; ++z)
            *p++ = '0';
        std::memcpy(p, d.chiffres, std::size_t(n));
        p += n;
    } else if (n <= d.exposant + 1) {
        std::memcpy(p, d.chiffres, std::size_t(n));
        p += n;
        for (int z = 0; z < d.exposant + 1 - n; ++z)
            *p++ = '0';
    } else {
        std::memcpy(p, d.chiffres, std::size_t(d.exposant + 1));
        p += d.exposant + 1;
        *p++ = '.';
        std::memcpy(p, d.chiffres + d.exposant + 1, std::size_t(n - d.exposant - 1));
        p += n - d.exposant - 1;
    }
    return int(p - tampon);
}

QString NombreEnTexte(double valeur, int chiffres)
{
    char tampon[TailleTamponNombre];
    return QString::fromLatin1(tampon, ÉcritNombreEnTexte(valeur, chiffres, tampon));
}

QString NombreEnTexteSimple(float valeur)
{
    return NombreEnTexte(static_cast<double>(valeur), 7);
}

int ÉcritNombreEnTexteExact(double valeur, char* tampon)
{
    const int court = ÉcritNombreEnTexte(valeur, 15, tampon);
    double relu = 0;
    if (!std::isfinite(valeur) || (LitAscii(tampon, tampon + court, &relu) && relu == valeur))
        return court;
    return ÉcritNombreEnTexte(valeur, 17, tampon);
}

QString NombreEnTexteExact(double valeur)
{
    char tampon[TailleTamponNombre];
    return QString::fromLatin1(tampon, ÉcritNombreEnTexteExact(valeur, tampon));
}

int ÉcritSimpleEnTexteExact(float valeur, char* tampon)
{
    for (int chiffres : {7, 8, 9}) {
        const int n = ÉcritNombreEnTexte(double(valeur), chiffres, tampon);
        double relu = 0;
        if (!std::isfinite(valeur) || (LitAscii(tampon, tampon + n, &relu) && float(relu) == valeur))
            return n;
    }
    return ÉcritNombreEnTexte(double(valeur), 9, tampon);
}

QString SimpleEnTexteExact(float valeur)
{
    char tampon[TailleTamponNombre];
    return QString::fromLatin1(tampon, ÉcritSimpleEnTexteExact(valeur, tampon));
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

namespace {

// Une espace insécable entre les groupes de trois chiffres d'une suite de chiffres.
void GroupeLesMilliers(QString& chiffres)
{
    for (qsizetype k = chiffres.size() - 3; k > 0; k -= 3)
        chiffres.insert(k, EspaceInsécable);
}

} // namespace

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
        Décimal d;
        décompose(std::fabs(valeur), 15, d);
        // Chiffres à la position 10^p : d.chiffres[i] a le poids 10^(exposant − i).
        const int dernierPoids = -décimalesMax; // on garde les poids ≥ dernierPoids
        QString gardés; // du poids max(exposant, 0) jusqu'à dernierPoids
        const int poidsHaut = std::max(d.exposant, 0);
        for (int p = poidsHaut; p >= dernierPoids; --p) {
            const int idx = d.exposant - p;
            gardés += (idx >= 0 && idx < d.nombreChiffres) ? QChar(d.chiffres[idx]) : QChar(u'0');
        }
        const int idxSuivant = d.exposant - (dernierPoids - 1);
        const bool arrondiHaut = idxSuivant >= 0 && idxSuivant < d.nombreChiffres
            && d.chiffres[idxSuivant] >= '5';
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
    if (groupement)
        GroupeLesMilliers(entiers);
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

QString MilliersGroupés(const QString& nombre)
{
    qsizetype début = nombre.startsWith(u'-') ? 1 : 0;
    qsizetype fin = début;
    while (fin < nombre.size() && estChiffre(nombre.at(fin)))
        ++fin;
    const QStringView reste = QStringView(nombre).mid(fin);
    const bool décimales = reste.isEmpty()
        || (reste.front() == u'.' && std::all_of(reste.begin() + 1, reste.end(), [](QChar c) { return estChiffre(c); }));
    if (fin == début || !décimales)
        return nombre;
    QString entiers = nombre.mid(début, fin - début);
    GroupeLesMilliers(entiers);
    return nombre.left(début) + entiers + reste.toString();
}

qint64 ArrondiPair(double valeur)
{
    return EnEntierBorné<qint64>(valeur);
}

std::optional<qint16> EnEntier16(double valeur)
{
    return EnEntier<qint16>(valeur);
}

std::optional<qint32> EnEntier32(double valeur)
{
    return EnEntier<qint32>(valeur);
}
