#include "core/fichier_texte.h"

#include "core/cp1252.h"
#include "core/nombres.h"

void EcritureSequentielle::séparateur()
{
    if (!m_débutLigne)
        m_texte += u',';
    m_débutLigne = false;
}

EcritureSequentielle& EcritureSequentielle::texte(const QString& t)
{
    séparateur();
    m_texte += u'"';
    m_texte += t;
    m_texte += u'"';
    return *this;
}

EcritureSequentielle& EcritureSequentielle::entier(qint64 n)
{
    séparateur();
    m_texte += QString::number(n);
    return *this;
}

EcritureSequentielle& EcritureSequentielle::nombre(double v)
{
    séparateur();
    m_texte += NombreEnTexte(v);
    return *this;
}

EcritureSequentielle& EcritureSequentielle::simple(float v)
{
    séparateur();
    m_texte += NombreEnTexteSimple(v);
    return *this;
}

EcritureSequentielle& EcritureSequentielle::booléen(bool b)
{
    séparateur();
    m_texte += b ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    return *this;
}

EcritureSequentielle& EcritureSequentielle::brut(const QString& t)
{
    séparateur();
    m_texte += t;
    return *this;
}

EcritureSequentielle& EcritureSequentielle::finLigne()
{
    m_texte += QStringLiteral("\r\n");
    m_débutLigne = true;
    return *this;
}

QByteArray EcritureSequentielle::octets() const
{
    return EnWindows1252(m_texte);
}

bool ElementLu::estBooléen() const
{
    return genre == Genre::Nu && (texte == u"#TRUE#" || texte == u"#FALSE#");
}

bool ElementLu::booléen() const
{
    const QString t = texte.trimmed();
    if (t.compare(u"#TRUE#", Qt::CaseInsensitive) == 0 || t.compare(u"True", Qt::CaseInsensitive) == 0
        || t.compare(u"Vrai", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"#FALSE#", Qt::CaseInsensitive) == 0 || t.compare(u"False", Qt::CaseInsensitive) == 0
        || t.compare(u"Faux", Qt::CaseInsensitive) == 0)
        return false;
    return ValeurNumérique(t) != 0.0;
}

double ElementLu::nombre() const
{
    return ValeurNumérique(texte);
}

LectureSequentielle::LectureSequentielle(QString contenu)
    : m_texte(std::move(contenu))
{
}

LectureSequentielle LectureSequentielle::depuisOctets(const QByteArray& octets)
{
    return LectureSequentielle(DecodeTexteFichier(octets));
}

bool LectureSequentielle::fin() const
{
    return m_pos >= m_texte.size();
}

void LectureSequentielle::finDeLigne()
{
    // Consomme une fin de ligne (CR LF, LF ou CR seul) à la position courante.
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == u'\r')
        ++m_pos;
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == u'\n')
        ++m_pos;
}

bool LectureSequentielle::élément(ElementLu* e)
{
    *e = ElementLu();
    if (fin())
        return false;
    const qsizetype n = m_texte.size();
    // Blancs de tête.
    while (m_pos < n && (m_texte.at(m_pos) == u' ' || m_texte.at(m_pos) == u'\t'))
        ++m_pos;
    if (m_pos < n && m_texte.at(m_pos) == u'"') {
        ++m_pos;
        const qsizetype fermeture = m_texte.indexOf(u'"', m_pos);
        const qsizetype finTexte = fermeture < 0 ? n : fermeture;
        e->texte = m_texte.mid(m_pos, finTexte - m_pos);
        e->genre = ElementLu::Genre::Texte;
        m_pos = fermeture < 0 ? n : fermeture + 1;
        // Ce qui suit le guillemet fermant jusqu'au séparateur est ignoré.
        while (m_pos < n && m_texte.at(m_pos) != u',' && m_texte.at(m_pos) != u'\r'
               && m_texte.at(m_pos) != u'\n')
            ++m_pos;
    } else {
        const qsizetype début = m_pos;
        while (m_pos < n && m_texte.at(m_pos) != u',' && m_texte.at(m_pos) != u'\r'
               && m_texte.at(m_pos) != u'\n')
            ++m_pos;
        e->texte = m_texte.mid(début, m_pos - début).trimmed();
        e->genre = e->texte.isEmpty() ? ElementLu::Genre::Vide : ElementLu::Genre::Nu;
    }
    if (m_pos < n && m_texte.at(m_pos) == u',')
        ++m_pos;
    else
        finDeLigne();
    return true;
}

bool LectureSequentielle::texte(QString* t)
{
    ElementLu e;
    const bool ok = élément(&e);
    *t = e.texte;
    return ok;
}

bool LectureSequentielle::nombre(double* v)
{
    ElementLu e;
    const bool ok = élément(&e);
    *v = e.nombre();
    return ok;
}

bool LectureSequentielle::booléen(bool* b)
{
    ElementLu e;
    const bool ok = élément(&e);
    *b = e.booléen();
    return ok;
}

bool LectureSequentielle::ligne(QString* l)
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

QStringList DécoupeLignes(const QString& contenu)
{
    LectureSequentielle l(contenu);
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
    if (!texte.contains(guillemetFichier))
        return texte;
    QString t = texte;
    return t.replace(guillemetFichier, QStringLiteral("\""));
}
