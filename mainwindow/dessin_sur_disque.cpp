#include "mainwindow/dessin_sur_disque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Deux noms du même fichier se comparent par leur chemin absolu, nettoyé.
QString CheminComparable(const QString& chemin)
{
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

// Vrai quand le fichier tient autre chose que `relevé` ; un fichier qui n'est plus là n'a
// rien à perdre.
bool DiffèreDe(const QString& chemin, const ContenuRelevé& relevé)
{
    const ContenuRelevé maintenant = ContenuSurLeDisque(chemin);
    return maintenant && maintenant != relevé;
}

} // namespace

ContenuRelevé ContenuSurLeDisque(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    return EmpreinteOctets(fichier.readAll());
}

void DessinSurDisque::retient(const QString& chemin, const QByteArray& dessin, const QString& résumé,
                              ContenuRelevé contenuRésumé)
{
    m_chemin = CheminComparable(chemin);
    m_dessin = EmpreinteOctets(dessin);
    m_résumé = résumé;
    m_contenuRésumé = contenuRésumé;
}

void DessinSurDisque::oublie()
{
    m_chemin.clear();
    m_résumé.clear();
    m_contenuRésumé.reset();
}

DessinSurDisque::Changé DessinSurDisque::aChangé(const QString& chemin) const
{
    if (m_chemin.isEmpty() || CheminComparable(chemin) != m_chemin)
        return Changé::Rien;
    const bool dessin = DiffèreDe(chemin, m_dessin);
    const bool résumé = DiffèreDe(m_résumé, m_contenuRésumé);
    return dessin && résumé ? Changé::LesDeux : dessin ? Changé::Dessin : résumé ? Changé::Résumé : Changé::Rien;
}
