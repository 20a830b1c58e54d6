#pragma once
// Deux programmes sur les mêmes fichiers, en vrais processus : le programme d'essai se relance
// lui-même pour jouer le second programme, par un cas « DeuxProgrammesEnfant.DISABLED_<rôle> »
// qui ne tourne que lancé ainsi. Ce que le second doit faire lui vient par des variables
// d'environnement « OMBRELIS_ESSAI_<NOM> » ; les deux programmes s'attendent par des fichiers
// d'un dossier d'échange : chacun écrit un signal (un fichier, parfois un objet JSON de ce
// qu'il a vu) et attend celui de l'autre.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace DeuxProgrammes {

// --- Du côté du second programme --------------------------------------------------------------

// La variable « OMBRELIS_ESSAI_<nom> » que le premier programme a donnée.
inline QString Variable(const char* nom)
{
    return qEnvironmentVariable(QByteArray("OMBRELIS_ESSAI_") + nom);
}

inline QString CheminÉchange(const QString& signal)
{
    return Variable("ECHANGE") + u'/' + signal;
}

// Écrit le signal `signal` (en entier : écrit à côté puis renommé).
inline void Signale(const QString& signal, const QJsonObject& contenu = {})
{
    const QString chemin = CheminÉchange(signal);
    QFile f(chemin + QStringLiteral(".partiel"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(contenu).toJson());
    f.close();
    ASSERT_TRUE(QFile::rename(f.fileName(), chemin));
}

// Attend le signal `signal` en laissant tourner la boucle d'événements.
inline bool Attends(const QString& signal, int ms = 120000)
{
    return QTest::qWaitFor([&] { return QFileInfo::exists(CheminÉchange(signal)); }, ms);
}

// --- Du côté du premier programme -------------------------------------------------------------

// Le second programme : ce programme d'essai relancé sur le rôle `rôle`, avec les variables
// données (sans leur préfixe « OMBRELIS_ESSAI_ ») et le dossier d'échange `échange`.
class Enfant {
public:
    Enfant(const QString& rôle, const QString& échange, const QMap<QString, QString>& variables)
        : m_échange(échange)
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("OMBRELIS_ESSAI_ECHANGE"), échange);
        for (auto v = variables.cbegin(); v != variables.cend(); ++v)
            environnement.insert(QStringLiteral("OMBRELIS_ESSAI_") + v.key(), v.value());
        m_processus.setProcessEnvironment(environnement);
        m_processus.setProcessChannelMode(QProcess::MergedChannels);
        m_processus.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_also_run_disabled_tests"),
                           QStringLiteral("--gtest_filter=DeuxProgrammesEnfant.DISABLED_") + rôle});
        EXPECT_TRUE(m_processus.waitForStarted(30000)) << rôle.toStdString();
    }
    ~Enfant()
    {
        if (m_processus.state() != QProcess::NotRunning) {
            m_processus.kill();
            m_processus.waitForFinished(10000);
        }
    }
    Enfant(const Enfant&) = delete;
    Enfant& operator=(const Enfant&) = delete;

    qint64 pid() const { return m_processus.processId(); }

    // Attend son signal `signal` ; faux (et ce qu'il a écrit, dit) quand il a fini avant.
    bool attends(const QString& signal, int ms = 120000)
    {
        const QString chemin = m_échange + u'/' + signal;
        const bool reçu = QTest::qWaitFor(
            [&] { return QFileInfo::exists(chemin) || m_processus.state() == QProcess::NotRunning; }, ms);
        if (reçu && QFileInfo::exists(chemin))
            return true;
        ADD_FAILURE() << "le second programme n'a pas écrit « " << signal.toStdString() << " » :\n" << sortie();
        return false;
    }
    // Le contenu de son signal `signal`.
    QJsonObject lit(const QString& signal) const
    {
        QFile f(m_échange + u'/' + signal);
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    // Lui donne le signal `signal`.
    void signale(const QString& signal) const
    {
        QFile f(m_échange + u'/' + signal);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Attend sa fin, qui doit être celle d'un essai réussi.
    void attendsLaFin()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_processus.state() == QProcess::NotRunning; }, 120000));
        EXPECT_EQ(m_processus.exitStatus(), QProcess::NormalExit) << sortie();
        EXPECT_EQ(m_processus.exitCode(), 0) << sortie();
    }
    // Le tue comme le système le tue (SIGKILL) : il ne finit rien.
    void tue()
    {
        m_processus.kill();
        EXPECT_TRUE(m_processus.waitForFinished(10000));
    }
    std::string sortie() { return m_sortie.append(m_processus.readAll()).toStdString(); }

private:
    QString m_échange;
    QProcess m_processus;
    QByteArray m_sortie;
};

} // namespace DeuxProgrammes
