#pragma once
// Le second programme mené pas à pas par le premier (deux_programmes_essai.h) : le premier
// écrit l'ordre n° k, un objet JSON, dans le dossier d'échange ; le second le fait par ses
// vraies fenêtres et répond par le signal « fait-k », qui dit ce qu'il a vu. Les deux
// programmes gardent ainsi leurs fenêtres ouvertes d'un geste à l'autre.

#include "commun/deux_programmes_essai.h"

#include <optional>

namespace DeuxProgrammes {

// --- Du côté du premier programme -------------------------------------------------------------

class Meneur {
public:
    Meneur(Enfant& enfant, QString échange) : m_enfant(enfant), m_échange(std::move(échange)) {}

    // Donne l'ordre suivant et attend qu'il soit fait : ce que le second programme en a vu
    // (vide quand il ne l'a pas fait).
    QJsonObject ordonne(const QJsonObject& ordre)
    {
        const QString signal = QStringLiteral("ordre-%1").arg(++m_ordres);
        QFile f(m_échange + u'/' + signal + QStringLiteral(".partiel"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(ordre).toJson());
        f.close();
        EXPECT_TRUE(QFile::rename(f.fileName(), m_échange + u'/' + signal));
        const QString fait = QStringLiteral("fait-%1").arg(m_ordres);
        return m_enfant.attends(fait) ? m_enfant.lit(fait) : QJsonObject();
    }

private:
    Enfant& m_enfant;
    QString m_échange;
    int m_ordres = 0;
};

// --- Du côté du second programme --------------------------------------------------------------

// Attend l'ordre n° `k` ; rien quand il ne vient pas.
inline std::optional<QJsonObject> OrdreÀFaire(int k)
{
    const QString signal = QStringLiteral("ordre-%1").arg(k);
    if (!Attends(signal))
        return std::nullopt;
    QFile f(CheminÉchange(signal));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QJsonDocument::fromJson(f.readAll()).object();
}

// L'ordre n° `k` est fait ; `vu` dit ce que le programme en a vu.
inline void OrdreFait(int k, const QJsonObject& vu = {})
{
    Signale(QStringLiteral("fait-%1").arg(k), vu);
}

} // namespace DeuxProgrammes
