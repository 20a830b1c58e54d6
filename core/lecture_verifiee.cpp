#include "core/lecture_verifiee.h"

#include "core/nombres.h"

#include <algorithm>
#include <cmath>
#include <limits>

LectureVérifiée::LectureVérifiée(QString contenu, QString sujet)
    : m_contenu(std::move(contenu)), m_lecture(m_contenu), m_sujet(std::move(sujet))
{
}

bool LectureVérifiée::élément(ÉlémentLu* e)
{
    m_début = m_lecture.position();
    if (!m_lecture.élément(e))
        return incomplet();
    return true;
}

bool LectureVérifiée::élément(ÉlémentVu* e)
{
    m_début = m_lecture.position();
    if (!m_lecture.élément(e))
        return incomplet();
    return true;
}

bool LectureVérifiée::nombre(double* v)
{
    ÉlémentLu e;
    if (!élément(&e))
        return false;
    if (!EstNombre(e.texte, v))
        return pasUnNombre(e.texte);
    return true;
}

bool LectureVérifiée::entier(qint64* v, qint64 min, qint64 max)
{
    double d = 0;
    if (!nombre(&d))
        return false;
    return dansBornes(d, min, max, v);
}

bool LectureVérifiée::entier16(qint16* v)
{
    qint64 n = 0;
    if (!entier(&n, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()))
        return false;
    *v = qint16(n);
    return true;
}

bool LectureVérifiée::entier32(int* v)
{
    qint64 n = 0;
    if (!entier(&n, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
        return false;
    *v = int(n);
    return true;
}

bool LectureVérifiée::couleur(Couleur* v)
{
    qint64 n = 0;
    if (!entier(&n, CouleurÉcriteMin, CouleurÉcriteMax))
        return false;
    *v = *CouleurDeNombre(double(n));
    return true;
}

bool LectureVérifiée::entierDeTête(qint64* v, qint64 min, qint64 max)
{
    ÉlémentLu e;
    if (!élément(&e))
        return false;
    return dansBornes(ValeurNumérique(e.texte), min, max, v);
}

bool LectureVérifiée::simple(float* v)
{
    double d = 0;
    if (!nombre(&d))
        return false;
    if (std::fabs(d) > double(std::numeric_limits<float>::max()))
        return endommagé(QStringLiteral("%1 dépasse la simple précision (« %2 »)").arg(quoi(), NombreEnTexte(d)));
    *v = EnSimple(d);
    return true;
}

bool LectureVérifiée::booléen(bool* v)
{
    ÉlémentLu e;
    if (!élément(&e))
        return false;
    const QString t = e.texte.trimmed();
    const bool reconnu = EstNombre(t) || t.compare(u"#TRUE#", Qt::CaseInsensitive) == 0
        || t.compare(u"#FALSE#", Qt::CaseInsensitive) == 0 || t.compare(u"True", Qt::CaseInsensitive) == 0
        || t.compare(u"False", Qt::CaseInsensitive) == 0 || t.compare(u"Vrai", Qt::CaseInsensitive) == 0
        || t.compare(u"Faux", Qt::CaseInsensitive) == 0;
    if (!reconnu)
        return endommagé(QStringLiteral("%1 n'est pas un booléen (« %2 »)").arg(quoi(), extrait(e.texte)));
    *v = e.booléen();
    return true;
}

bool LectureVérifiée::texte(QString* v)
{
    ÉlémentLu e;
    if (!élément(&e))
        return false;
    *v = e.texte;
    return true;
}

bool LectureVérifiée::texteEntreGuillemets(QString* v)
{
    ÉlémentLu e;
    if (!élément(&e))
        return false;
    if (!e.estTexte())
        return endommagé(
            QStringLiteral("%1 n'est pas un texte entre guillemets (« %2 »)").arg(quoi(), extrait(e.texte)));
    *v = e.texte;
    return true;
}

bool LectureVérifiée::endommagé(const QString& détail)
{
    m_erreur = QStringLiteral("%1 est endommagé : %2 (ligne %3 du fichier).")
                   .arg(m_sujet, détail, QString::number(ligne()));
    return false;
}

bool LectureVérifiée::incohérent(const QString& détail)
{
    m_erreur = QStringLiteral("%1 est endommagé : %2.").arg(m_sujet, détail);
    return false;
}

bool LectureVérifiée::finDeLigneLue() const
{
    const qsizetype p = m_lecture.position();
    if (p <= 0 || p > m_contenu.size())
        return false;
    const QChar c = m_contenu.at(p - 1);
    return c == u'\n' || c == u'\r';
}

QStringView LectureVérifiée::élémentÉcrit() const
{
    const qsizetype fin = std::min(m_lecture.position(), m_contenu.size());
    QStringView écrit = QStringView(m_contenu).sliced(std::min(m_début, fin), fin - std::min(m_début, fin));
    while (!écrit.isEmpty() && (écrit.back() == u'\n' || écrit.back() == u'\r' || écrit.back() == u','))
        écrit.chop(1);
    return écrit;
}

bool LectureVérifiée::resteBlanc() const
{
    for (qsizetype i = m_lecture.position(); i < m_contenu.size(); ++i)
        if (!m_contenu.at(i).isSpace())
            return false;
    return true;
}

QString LectureVérifiée::extrait(const QString& t)
{
    return t.size() <= 40 ? t : t.left(40) + QStringLiteral("…");
}

bool LectureVérifiée::incomplet()
{
    m_erreur = QStringLiteral("%1 est incomplet : il s'arrête avant %2.").arg(m_sujet, quoi());
    return false;
}

bool LectureVérifiée::pasUnNombre(const QString& t)
{
    return endommagé(QStringLiteral("%1 n'est pas un nombre (« %2 »)").arg(quoi(), extrait(t)));
}

bool LectureVérifiée::dansBornes(double lu, qint64 min, qint64 max, qint64* v)
{
    // Le nombre est dit tel qu'il est lu (« 1E+308 »), non borné à la portée d'un entier.
    const qint64 n = ArrondiPair(lu);
    if (n < min || n > max)
        return endommagé(QStringLiteral("%1 vaut %2, hors des bornes permises (%3 à %4)")
                             .arg(quoi(), NombreEnTexte(lu), QString::number(min), QString::number(max)));
    *v = n;
    return true;
}

int LectureVérifiée::ligne() const
{
    // Compté depuis le dernier compte quand l'élément est plus loin (la lecture avance) : un
    // fichier qui demande la ligne de chacun de ses éléments se lit en un temps linéaire.
    if (m_début < m_ligneComptée.position)
        m_ligneComptée = {};
    qsizetype i = m_ligneComptée.position;
    int n = m_ligneComptée.ligne;
    for (; i < m_début && i < m_contenu.size(); ++i) {
        const QChar c = m_contenu.at(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 >= m_contenu.size() || m_contenu.at(i + 1) != u'\n')))
            ++n;
    }
    m_ligneComptée = {i, n};
    return n;
}
