/*
 * Writes and reads comma-separated sequential text. On the writing side each element goes through
 * séparateur before its value, into a buffer that m_forme makes either text or Windows-1252 bytes.
 * On the reading side a single position, m_pos, moves through the decoded contents, and elements
 * and whole lines can be read in turn from it. A quote ends a quoted element, so quotes in a text
 * are stored as « $$$ »; where that would not read back the same, texteTapé uses a reversible form
 * and marks it after the closing quote.
 */
#include "core/fichier_texte.h"

#include "core/cp1252.h"
#include "core/nombres.h"

#include <charconv>

// ASCII is identical in Latin-1 and Windows-1252, so neither form needs a conversion; t must hold
// ASCII only. Exactly longueur characters are taken, with no search for a terminator.
void ÉcritureSéquentielle::ajouteAscii(const char* t, qsizetype longueur)
{
    if (m_forme == Forme::Octets) {
        if (longueur == 1)
            m_octets.push_back(*t);
        else
            m_octets.append(t, longueur);
    } else
        m_texte.append(QLatin1StringView(t, longueur));
}

void ÉcritureSéquentielle::ajouteTexte(QStringView t)
{
    if (m_forme == Forme::Octets)
        AjouteEnWindows1252(m_octets, t);
    else
        m_texte.append(t);
}

// The comma goes before an element, not after it, so finLigne has no trailing comma to remove: the
// first element of a line finds m_débutLigne true and gets none.
void ÉcritureSéquentielle::séparateur()
{
    if (!m_débutLigne)
        ajouteAscii(",", 1);
    m_débutLigne = false;
}

// Nothing is escaped here: a quote inside t would close the element on reading, which is why
// texteTapé encodes first. Commas and line ends may stay as they are.
ÉcritureSéquentielle& ÉcritureSéquentielle::texte(QStringView t)
{
    séparateur();
    ajouteAscii("\"", 1);
    ajouteTexte(t);
    ajouteAscii("\"", 1);
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::texteTapé(const QString& t)
{
    // Un seul passage dit l'ordinaire (les listes de coordonnées, pleines de « $ ») : sans
    // guillemet ni « $$$ », le texte s'écrit tel quel ; sans « $ », ses guillemets en « $$$ ».
    bool guillemet = false, dollar = false, troisDollars = false;
    int dollarsDeSuite = 0;
    for (const QChar c : t) {
        if (c == u'$') {
            dollar = true;
            // Only consecutive signs count: « $$a$ » leaves troisDollars false, « $$$ » sets it on
            // the third.
            troisDollars = troisDollars || ++dollarsDeSuite >= 3;
        } else {
            dollarsDeSuite = 0;
            guillemet = guillemet || c == u'"';
        }
    }
    if (!guillemet && !troisDollars)
        return texte(t);
    // The ordinary form is kept when it reads back as t. « "$ » becomes « $$$$ », which reads as «
    // "$ » and passes; « $" » also becomes « $$$$ », so it fails and takes the faithful form.
    const QString ordinaire = TexteVersFichier(t);
    if (!dollar || TexteDepuisFichier(ordinaire) == t)
        return texte(ordinaire);
    texte(TexteVersFichierFidèle(t));
    const char16_t marque = MarqueTexteFidèle.unicode();
    // Added without a separator so that it directly follows the closing quote, the place where
    // élément looks for it.
    ajouteTexte(QStringView(&marque, 1));
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::entier(qint64 n)
{
    séparateur();
    // A qint64 takes at most 20 characters, sign included, so to_chars has room enough. It writes
    // no terminator, hence the length taken from r.ptr.
    char tampon[24];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, n);
    ajouteAscii(tampon, r.ptr - tampon);
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::nombre(double v)
{
    séparateur();
    char tampon[TailleTamponNombre];
    ajouteAscii(tampon, ÉcritNombreEnTexte(v, 15, tampon));
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::simple(float v)
{
    séparateur();
    char tampon[TailleTamponNombre];
    // Widening a float to double is exact; the 7, against 15 in nombre, is what sets the two
    // methods apart.
    ajouteAscii(tampon, ÉcritNombreEnTexte(double(v), 7, tampon));
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::booléen(bool b)
{
    séparateur();
    if (b)
        ajouteAscii("#TRUE#", 6);
    else
        ajouteAscii("#FALSE#", 7);
    return *this;
}

// Without quotes, a comma or a line end in t splits it into several elements on reading, and
// blanks at its ends are trimmed.
ÉcritureSéquentielle& ÉcritureSéquentielle::brut(QStringView t)
{
    séparateur();
    ajouteTexte(t);
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::brutAscii(const char* t, qsizetype longueur)
{
    séparateur();
    ajouteAscii(t, longueur);
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::finLigne()
{
    ajouteAscii("\r\n", 2);
    m_débutLigne = true;
    return *this;
}

QString ÉcritureSéquentielle::contenu() const
{
    return m_forme == Forme::Texte ? m_texte : DepuisWindows1252(m_octets);
}

// Forme::Texte is encoded here, at each call, whereas Forme::Octets was encoded as the elements
// were added; contenu converts the other way.
QByteArray ÉcritureSéquentielle::octets() const
{
    return m_forme == Forme::Octets ? m_octets : EnWindows1252(m_texte);
}

bool ÉlémentLu::estBooléen() const
{
    // Stricter than booléen: a quoted « #TRUE# » is a text, and another case or spelling does not
    // count.
    return genre == Genre::Nu && (texte == u"#TRUE#" || texte == u"#FALSE#");
}

bool ÉlémentLu::booléen() const
{
    const QString t = texte.trimmed();
    if (t.compare(u"#TRUE#", Qt::CaseInsensitive) == 0 || t.compare(u"True", Qt::CaseInsensitive) == 0
        || t.compare(u"Vrai", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"#FALSE#", Qt::CaseInsensitive) == 0 || t.compare(u"False", Qt::CaseInsensitive) == 0
        || t.compare(u"Faux", Qt::CaseInsensitive) == 0)
        return false;
    // What is none of these words is judged as a number: « -1 » is true, « 0 » is false.
    return ValeurNumérique(t) != 0.0;
}

double ÉlémentLu::nombre() const
{
    return ValeurNumérique(texte);
}

QString ÉlémentLu::texteTapé() const
{
    return fidèle ? TexteDepuisFichierFidèle(texte) : TexteDepuisFichier(texte);
}

LectureSéquentielle::LectureSéquentielle(QString contenu)
    : m_texte(std::move(contenu))
{
}

LectureSéquentielle LectureSéquentielle::depuisOctets(const QByteArray& octets)
{
    return LectureSéquentielle(DécodeTexteFichier(octets));
}

bool LectureSéquentielle::fin() const
{
    return m_pos >= m_texte.size();
}

void LectureSéquentielle::finDeLigne()
{
    // Consomme une fin de ligne (CR LF, LF ou CR seul) à la position courante.
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == u'\r')
        ++m_pos;
    // A second test rather than an else, so CR LF goes as one line end, while LF LF loses only its
    // first LF and leaves an empty line.
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == u'\n')
        ++m_pos;
}

bool LectureSéquentielle::élément(ÉlémentLu* e)
{
    ÉlémentVu vu;
    const bool lu = élément(&vu);
    *e = vu.lu();
    return lu;
}

// Takes one element and the separator after it, leaving m_pos at the start of the next. A line end
// separates just as a comma does, and the caller is not told which it was. « 1,,2 » gives Nu,
// Vide, Nu. The text is a view into m_texte, valid only while that string lives unchanged.
bool LectureSéquentielle::élément(ÉlémentVu* e)
{
    *e = ÉlémentVu();
    if (fin())
        return false;
    const qsizetype n = m_texte.size();
    // Blancs de tête.
    while (m_pos < n && (m_texte.at(m_pos) == u' ' || m_texte.at(m_pos) == u'\t'))
        ++m_pos;
    if (m_pos < n && m_texte.at(m_pos) == u'"') {
        ++m_pos;
        // The next quote closes the text whatever lies between, so commas and line ends are kept;
        // with no quote left, the text runs to the end of the contents.
        const qsizetype fermeture = m_texte.indexOf(u'"', m_pos);
        const qsizetype finTexte = fermeture < 0 ? n : fermeture;
        e->texte = QStringView(m_texte).sliced(m_pos, finTexte - m_pos);
        e->genre = ÉlémentLu::Genre::Texte;
        m_pos = fermeture < 0 ? n : fermeture + 1;
        // Must be tested before the skip below, which passes over the mark.
        e->fidèle = m_pos < n && m_texte.at(m_pos) == MarqueTexteFidèle;
        // Ce qui suit le guillemet fermant jusqu'au séparateur est ignoré.
        while (m_pos < n && m_texte.at(m_pos) != u',' && m_texte.at(m_pos) != u'\r'
               && m_texte.at(m_pos) != u'\n')
            ++m_pos;
    } else {
        const qsizetype début = m_pos;
        while (m_pos < n && m_texte.at(m_pos) != u',' && m_texte.at(m_pos) != u'\r'
               && m_texte.at(m_pos) != u'\n')
            ++m_pos;
        e->texte = QStringView(m_texte).sliced(début, m_pos - début).trimmed();
        e->genre = e->texte.isEmpty() ? ÉlémentLu::Genre::Vide : ÉlémentLu::Genre::Nu;
    }
    if (m_pos < n && m_texte.at(m_pos) == u',')
        ++m_pos;
    else
        finDeLigne();
    return true;
}

// Like nombre and booléen, assigns its output even at the end of the contents, from a default
// element; the return value tells a missing element from an empty one.
bool LectureSéquentielle::texte(QString* t)
{
    ÉlémentLu e;
    const bool ok = élément(&e);
    *t = e.texte;
    return ok;
}

bool LectureSéquentielle::nombre(double* v)
{
    ÉlémentLu e;
    const bool ok = élément(&e);
    *v = e.nombre();
    return ok;
}

bool LectureSéquentielle::booléen(bool* b)
{
    ÉlémentLu e;
    const bool ok = élément(&e);
    *b = e.booléen();
    return ok;
}

// Gives what remains of the current line, so it can follow élément: after « a » in « a,b » it
// gives « b », and after the last element of a line, the whole next line.
bool LectureSéquentielle::ligne(QString* l)
{
    if (fin()) {
        l->clear();
        return false;
    }
    const qsizetype n = m_texte.size();
    const qsizetype début = m_pos;
    while (m_pos < n && m_texte.at(m_pos) != u'\r' && m_texte.at(m_pos) != u'\n')
        ++m_pos;
    *l = m_texte.mid(début, m_pos - début);
    finDeLigne();
    return true;
}

// A final line end adds no empty line: « a » followed by CR LF gives one line. Empty lines between
// others are kept.
QStringList DécoupeLignes(const QString& contenu)
{
    LectureSéquentielle l(contenu);
    QStringList lignes;
    QString ligne;
    while (l.ligne(&ligne))
        lignes << ligne;
    return lignes;
}

namespace {
const QString guillemetFichier = QStringLiteral("$$$");
} // namespace

QString TexteVersFichier(const QString& texte)
{
    if (!texte.contains(u'"'))
        return texte;
    QString t = texte;
    return t.replace(u'"', guillemetFichier);
}

QString TexteDepuisFichier(const QString& texte)
{
    // The two replacements below would give these texts back unchanged.
    if (!texte.contains(u'$') || (!texte.contains(u'"') && !texte.contains(guillemetFichier)))
        return texte;
    // Un guillemet déjà là (élément écrit sans guillemets) compte comme s'il avait été
    // écrit « $$$ » : « $$" » se lit comme « $$$$$ », « "$$ », qui se réécrit et se relit
    // à l'identique.
    QString t = texte;
    t.replace(u'"', guillemetFichier);
    return t.replace(guillemetFichier, QStringLiteral("\""));
}

namespace {

// Nombre de barres obliques inverses qui finissent `texte`.
qsizetype BarresDeFin(const QString& texte)
{
    qsizetype n = 0;
    while (n < texte.size() && texte.at(texte.size() - 1 - n) == u'\\')
        ++n;
    return n;
}

} // namespace

// Here « $$$ » stands for a quote and « \$ » for a typed « $ ». Typed « \" » gives « \\$$$ »;
// typed « $$$ » gives « \$\$$ », the last sign needing no bar as nothing after it could complete a
// « $$$ ».
QString TexteVersFichierFidèle(const QString& texte)
{
    if (!texte.contains(u'"') && !texte.contains(u'$'))
        return texte;
    QString écrit;
    écrit.reserve(texte.size() + 8);
    // Avant tout « $ » écrit, les barres obliques inverses tapées juste devant lui sont
    // doublées : la lecture les rend par moitié.
    const auto avantDollar = [&écrit] { écrit += QString(BarresDeFin(écrit), u'\\'); };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == u'"') {
            avantDollar();
            écrit += guillemetFichier;
        } else if (c == u'$') {
            // Doubling must come before the escape bar: n typed bars become 2n, or 2n + 1 with the
            // escape, and the reader relies on that parity.
            avantDollar();
            const QChar suivant = i + 1 < texte.size() ? texte.at(i + 1) : QChar();
            // Un « $ » suivi d'un autre « $ » ou d'un guillemet formerait « $$$ » avec eux.
            if (suivant == u'$' || suivant == u'"')
                écrit += u'\\';
            écrit += u'$';
        } else {
            écrit += c;
        }
    }
    return écrit;
}

// Undoes TexteVersFichierFidèle from left to right. Bars are handled before « $$$ » is looked for,
// so an escaped « $ » is taken out first: « \$$$$ » gives « $ », then a quote.
QString TexteDepuisFichierFidèle(const QString& texte)
{
    if (!texte.contains(u'$'))
        return texte;
    QString lu;
    lu.reserve(texte.size());
    qsizetype i = 0;
    while (i < texte.size()) {
        const QChar c = texte.at(i);
        if (c == u'\\') {
            qsizetype barres = 0;
            while (i + barres < texte.size() && texte.at(i + barres) == u'\\')
                ++barres;
            // Bars with no « $ » after them were not doubled on writing, so the whole run is
            // copied as it stands.
            if (i + barres >= texte.size() || texte.at(i + barres) != u'$') {
                lu += QString(barres, u'\\');
                i += barres;
                continue;
            }
            // Devant un « $ » : les barres par moitié ; une barre de reste fait du « $ » un
            // « $ » tapé.
            lu += QString(barres / 2, u'\\');
            i += barres;
            if (barres % 2 == 1) {
                lu += u'$';
                ++i;
            }
            continue;
        }
        // Near the end mid returns fewer than three characters, so a final « $ » is copied as
        // typed.
        if (QStringView(texte).mid(i, 3) == guillemetFichier) {
            lu += u'"';
            i += 3;
            continue;
        }
        lu += c;
        ++i;
    }
    return lu;
}
