#pragma once
// Échap et la case de fermeture (×) d'une fenêtre, comme une personne les donne : Échap tapé
// au contrôle de la fenêtre qui a le focus (la fenêtre activée d'abord), × comme la case de
// la barre de titre, par l'événement de fermeture qu'elle fait envoyer à la fenêtre.

#include "core/fichier_texte.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/ui/fermeture_fenetre.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

enum class Fermeture { Échap, Croix };

inline const char* NomFermeture(Fermeture f)
{
    return f == Fermeture::Échap ? "Échap" : "la case de fermeture";
}

inline void Ferme(QWidget& fenêtre, Fermeture f)
{
    if (f == Fermeture::Croix) {
        fenêtre.close();
    } else {
        QApplication::setActiveWindow(&fenêtre);
        QWidget* à = QApplication::focusWidget();
        if (!à || !fenêtre.isAncestorOf(à))
            à = &fenêtre;
        QTest::keyClick(à, Qt::Key_Escape);
    }
    QApplication::processEvents();
}

// Tous les textes d'une grille, ligne après ligne : ce qu'une fenêtre y a écrit se voit.
inline QStringList TextesDe(const Grille& g)
{
    QStringList t;
    for (int r = 0; r < g.lignes(); ++r)
        for (int c = 0; c < g.colonnes(); ++c)
            t << g.texte(r, c);
    return t;
}

// Les caractères d'un texte tapés un à un dans un contrôle, à la place de son curseur, comme
// au clavier (les lettres accentuées et les signes comprises).
inline void TapeÀLaSuite(QWidget* contrôle, const QString& texte)
{
    for (const QChar c : texte) {
        QTest::sendKeyEvent(QTest::Press, contrôle, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, contrôle, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Les messages notés oubliés, et les réponses aux questions à venir prévues dans l'ordre.
inline void PrévoitLesRéponses(MessagesScriptés& messages, const QList<RéponseMessage>& réponses)
{
    messages.vide();
    for (RéponseMessage r : réponses)
        messages.prévoit(r);
}
