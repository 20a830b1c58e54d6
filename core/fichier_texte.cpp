#include "core/fichier_texte.h"

#include "core/cp1252.h"
#include "core/nombres.h"

void ÉcritureSéquentielle::séparateur()
{
    if (!m_débutLigne)
        m_texte += u',';
    m_débutLigne = false;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::texte(const QString& t)
{
    séparateur();
    m_texte += u'"';
    m_texte += t;
    m_texte += u'"';
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::entier(qint64 n)
{
    séparateur();
    m_texte += QString::number(n);
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::nombre(double v)
{
    séparateur();
    m_texte += NombreEnTexte(v);
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::simple(float v)
{
    séparateur();
    m_texte += NombreEnTexteSimple(v);
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::booléen(bool b)
{
    séparateur();
    m_texte += b ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::brut(const QString& t)
{
    séparateur();
    m_texte += t;
    return *this;
}

ÉcritureSéquentielle& ÉcritureSéquentielle::finLigne()
{
    m_texte += QStringLiteral("\r\n");
    m_débutLigne = true;
    return *this;
}

QByteArray ÉcritureSéquentielle::octets() const
{
    return EnWindows1252(m_texte);
}

bool ÉlémentLu::estBooléen() const
{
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
    return ValeurNumérique(t) != 0.0;
}

double ÉlémentLu::nombre() const
{
    return ValeurNumérique(texte);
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
    if (m_pos < m_texte.size() && m_texte.at(m_pos) == u'\n')
        ++m_pos;
}

bool LectureSéquentielle::élément(ÉlémentLu* e)
{
    *e = ÉlémentLu();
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
        e->genre = ÉlémentLu::Genre::Texte;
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
        e->genre = e->texte.isEmpty() ? ÉlémentLu::Genre::Vide : ÉlémentLu::Genre::Nu;
    }
    if (m_pos < n && m_texte.at(m_pos) == u',')
        ++m_pos;
    else
        finDeLigne();
    return true;
}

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
    if (!texte.contains(u'$'))
        return texte;
    // Un guillemet déjà là (élément écrit sans guillemets) compte comme s'il avait été
    // écrit « $$$ » : « $$" » se lit comme « $$$$$ », « "$$ », qui se réécrit et se relit
    // à l'identique.
    QString t = texte;
    t.replace(u'"', guillemetFichier);
    return t.replace(guillemetFichier, QStringLiteral("\""));
}
