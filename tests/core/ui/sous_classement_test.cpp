#include "core/ui/sous_classement.h"

#include "commun/application_test.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QEvent::Type U1 = QEvent::Type(QEvent::User + 1);
const QEvent::Type U2 = QEvent::Type(QEvent::User + 2);
const QEvent::Type U3 = QEvent::Type(QEvent::User + 3);

// Journal commun : qui a reçu quoi, dans l'ordre.
using Journal = QStringList;

// Une fenêtre qui note les événements de l'utilisateur qu'elle reçoit et les dit traités.
class FenetreTemoin : public QObject {
public:
    explicit FenetreTemoin(Journal* journal) : m_journal(journal) {}
    int reçus = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() >= QEvent::User) {
            ++reçus;
            *m_journal << QStringLiteral("fenêtre");
            return true;
        }
        return QObject::event(e);
    }

private:
    Journal* m_journal;
};

class Abonne : public ISubclasser {
public:
    Abonne(QString nom, Journal* journal) : m_nom(std::move(nom)), m_journal(journal) {}
    SubclassState état;
    bool rend = true;
    bool appelleAncienne = false;
    bool seDécroche = false;
    int reçus = 0;
    bool résultatAncien = false;

    bool WindowProc(QObject* fenêtre, QEvent* e) override
    {
        ++reçus;
        *m_journal << m_nom;
        if (appelleAncienne)
            résultatAncien = CallOldWindowProc(état, fenêtre, e);
        if (seDécroche)
            UnSubclass(état);
        return rend;
    }

private:
    QString m_nom;
    Journal* m_journal;
};

bool envoie(QObject* o, QEvent::Type t)
{
    QEvent e(t);
    return QCoreApplication::sendEvent(o, &e);
}

TEST(SousClassement, DistributionSelonLaListeEtLaRéponseDeLAbonné)
{
    ApplicationDeTest();
    struct Cas {
        const char* nom;
        QList<QEvent::Type> types;
        QEvent::Type envoi;
        bool rend;
        bool appelleAncienne;
        int abonnéReçoit;
        int fenêtreReçoit;
        bool résultat;
    };
    const QList<Cas> cas = {
        // Liste vide : tout passe par l'abonné ; sa réponse décide.
        {"liste vide, traité par l'abonné", {}, U1, true, false, 1, 0, true},
        {"liste vide, laissé à la fenêtre", {}, U1, false, false, 1, 1, true},
        {"ancienne procédure d'abord, puis laissé", {}, U1, false, true, 1, 1, true},
        {"ancienne procédure d'abord, puis traité", {}, U1, true, true, 1, 1, true},
        // Liste d'un type : les autres vont à la fenêtre sans passer par l'abonné.
        {"type non listé", {U2}, U1, true, false, 0, 1, true},
        {"type listé", {U2, U3}, U3, true, false, 1, 0, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Journal journal;
        FenetreTemoin fenêtre(&journal);
        Abonne abonné(QStringLiteral("abonné"), &journal);
        abonné.rend = k.rend;
        abonné.appelleAncienne = k.appelleAncienne;
        Subclass(abonné.état, abonné, &fenêtre, k.types);
        EXPECT_TRUE(abonné.état.accroché());
        EXPECT_EQ(envoie(&fenêtre, k.envoi), k.résultat);
        EXPECT_EQ(abonné.reçus, k.abonnéReçoit);
        EXPECT_EQ(fenêtre.reçus, k.fenêtreReçoit);
        if (k.appelleAncienne) {
            EXPECT_TRUE(abonné.résultatAncien); // ce que la fenêtre a répondu
        }
        UnSubclass(abonné.état);
    }
}

TEST(SousClassement, DécrochageEtRéaccrochage)
{
    ApplicationDeTest();
    Journal journal;
    FenetreTemoin fenêtre(&journal);
    Abonne abonné(QStringLiteral("abonné"), &journal);

    // Jamais accroché : décrocher ne fait rien ; l'ancienne procédure est le
    // traitement par défaut d'un objet, sans celui de la fenêtre.
    UnSubclass(abonné.état);
    QEvent e(U1);
    CallOldWindowProc(abonné.état, &fenêtre, &e);
    EXPECT_EQ(fenêtre.reçus, 0);
    EXPECT_EQ(abonné.reçus, 0);

    // Accroché deux fois : un seul abonnement.
    Subclass(abonné.état, abonné, &fenêtre);
    Subclass(abonné.état, abonné, &fenêtre);
    envoie(&fenêtre, U1);
    EXPECT_EQ(abonné.reçus, 1);
    EXPECT_EQ(fenêtre.reçus, 0);

    // Décroché (deux fois) : la fenêtre se comporte comme avant.
    UnSubclass(abonné.état);
    UnSubclass(abonné.état);
    EXPECT_FALSE(abonné.état.accroché());
    EXPECT_TRUE(envoie(&fenêtre, U1));
    EXPECT_EQ(abonné.reçus, 1);
    EXPECT_EQ(fenêtre.reçus, 1);
    EXPECT_TRUE(fenêtre.findChildren<QObject*>().isEmpty());

    // Un abonné qui se décroche pendant qu'il reçoit : l'événement en cours finit,
    // les suivants vont à la fenêtre.
    abonné.seDécroche = true;
    abonné.rend = false;
    Subclass(abonné.état, abonné, &fenêtre);
    envoie(&fenêtre, U1);
    envoie(&fenêtre, U1);
    EXPECT_EQ(abonné.reçus, 2);
    EXPECT_EQ(fenêtre.reçus, 3);

    // Un abonné détruit sans s'être décroché ne reçoit plus rien.
    {
        Abonne éphémère(QStringLiteral("éphémère"), &journal);
        Subclass(éphémère.état, éphémère, &fenêtre);
    }
    EXPECT_TRUE(envoie(&fenêtre, U1));
    EXPECT_EQ(fenêtre.reçus, 4);

    // Une fenêtre détruite avant le décrochage.
    auto passagère = std::make_unique<FenetreTemoin>(&journal);
    Subclass(abonné.état, abonné, passagère.get());
    passagère.reset();
    EXPECT_FALSE(abonné.état.accroché());
    UnSubclass(abonné.état);
}

TEST(SousClassement, AbonnementsEmpilés)
{
    ApplicationDeTest();
    Journal journal;
    FenetreTemoin fenêtre(&journal);
    Abonne premier(QStringLiteral("premier"), &journal);
    Abonne second(QStringLiteral("second"), &journal);
    premier.appelleAncienne = second.appelleAncienne = true;
    Subclass(premier.état, premier, &fenêtre);
    Subclass(second.état, second, &fenêtre, {U1});

    // Le dernier accroché reçoit d'abord ; son ancienne procédure est le premier.
    envoie(&fenêtre, U1);
    EXPECT_EQ(journal, QStringList({"second", "premier", "fenêtre"}));
    // Un type que le second n'écoute pas va directement au premier.
    journal.clear();
    envoie(&fenêtre, U2);
    EXPECT_EQ(journal, QStringList({"premier", "fenêtre"}));

    // Le premier décroché, le second passe directement à la fenêtre.
    UnSubclass(premier.état);
    journal.clear();
    envoie(&fenêtre, U1);
    EXPECT_EQ(journal, QStringList({"second", "fenêtre"}));
    UnSubclass(second.état);
    journal.clear();
    envoie(&fenêtre, U1);
    EXPECT_EQ(journal, QStringList({"fenêtre"}));
}

} // namespace
