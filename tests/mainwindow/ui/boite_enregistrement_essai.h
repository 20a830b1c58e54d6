#pragma once
// La vraie boîte des fichiers de Qt (`DemandeFichierQt`) menée comme une personne la mène en
// enregistrement : le nom tapé lettre à lettre dans sa boîte du nom, puis Entrée ou un clic
// sur son bouton « Enregistrer » ; chaque question et chaque refus lus dans la boîte de
// message qui s'ouvre au-dessus d'elle, et le bouton de la réponse prévue cliqué (OK pour un
// refus). La boîte encore ouverte après les saisies prévues est fermée par Échap.

#include "mene_dialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace BoîteEnregistrement {

// Ce que la personne fait dans la boîte : le nom tapé, puis Entrée ou le clic sur
// « Enregistrer » ; la réponse qu'elle donne à la question, s'il en vient une.
struct Saisie {
    QString tapé;
    bool parLeBouton = false;
    QMessageBox::ButtonRole réponse = QMessageBox::NoRole;
};

// Ce qu'elle a vu après une saisie.
struct Vu {
    QStringList messages; // « titre | texte » de chaque boîte de message
    bool boîteOuverte = false;
    QString nomMontré; // ce que la boîte du nom montre encore
};

// Les fichiers et dossiers d'un dossier, cachés compris, par nom.
inline QStringList Fichiers(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Mène chaque boîte des fichiers qui s'ouvre (par `dialogues.autre`) avec les saisies de
// `àFaire`, et note ce qui est vu dans `vus`.
class Menée {
public:
    explicit Menée(MèneDialogues& dialogues)
    {
        dialogues.autre = [this](QWidget& modale) { return mène(modale); };
    }
    Menée(const Menée&) = delete;
    Menée& operator=(const Menée&) = delete;

    QList<Saisie> àFaire;
    QList<Vu> vus;
    // Les boîtes de message montrées hors de la boîte des fichiers.
    int messagesHorsBoîte = 0;

private:
    bool mène(QWidget& modale)
    {
        if (auto* m = qobject_cast<QMessageBox*>(&modale)) {
            if (m->parentWidget() != m_boîte || vus.isEmpty())
                ++messagesHorsBoîte;
            else
                vus.last().messages << m->windowTitle() + QStringLiteral(" | ") + m->text();
            QAbstractButton* clic = m->buttons().value(0);
            for (QAbstractButton* b : m->buttons())
                if (m->buttonRole(b) == m_réponse)
                    clic = b;
            QTest::mouseClick(clic, Qt::LeftButton);
            return true;
        }
        auto* boîte = qobject_cast<QFileDialog*>(&modale);
        if (!boîte)
            return false;
        m_boîte = boîte;
        auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* boutons = boîte->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        EXPECT_TRUE(nom && boutons);
        QPushButton* enregistrer = nullptr;
        for (QAbstractButton* b : boutons ? boutons->buttons() : QList<QAbstractButton*>())
            if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                enregistrer = qobject_cast<QPushButton*>(b);
        EXPECT_TRUE(enregistrer);
        while (nom && enregistrer && !àFaire.isEmpty() && boîte->isVisible()) {
            const Saisie s = àFaire.takeFirst();
            vus << Vu{};
            m_réponse = s.réponse;
            // La boîte de nouveau active après un message, comme le bureau la rend ; le nom
            // d'avant effacé, puis ce qui est tapé, caractère par caractère.
            QApplication::setActiveWindow(boîte);
            Tape(nom, s.tapé);
            // La liste des noms que la boîte propose à mesure (elle vient quand le dossier est
            // lu) se referme d'abord, par Échap, comme la personne la referme.
            (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 300);
            if (QWidget* liste = QApplication::activePopupWidget())
                QTest::keyClick(liste, Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            if (s.parLeBouton)
                QTest::mouseClick(enregistrer, Qt::LeftButton);
            else
                QTest::keyClick(nom, Qt::Key_Return);
            QApplication::processEvents();
            vus.last().boîteOuverte = boîte->isVisible();
            vus.last().nomMontré = nom->text();
        }
        if (boîte->isVisible())
            QTest::keyClick(boîte, Qt::Key_Escape);
        m_boîte = nullptr;
        return true;
    }

    QFileDialog* m_boîte = nullptr;
    QMessageBox::ButtonRole m_réponse = QMessageBox::NoRole;
};

} // namespace BoîteEnregistrement
