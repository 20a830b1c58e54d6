#pragma once
// Les fenêtres de l'éditeur en Qt. L'impression a sa fenêtre (le dialogue d'impression) ;
// le dialogue des tubes est tenu par un dialogue provisoire qui garde le tube tel qu'il
// est tracé ; les autres ne montrent encore rien.

#include "editor/fenetres_editeur.h"

#include <QSize>

#include <functional>

class Messages;
class QWidget;

class FenêtresÉditeurQt : public FenêtresÉditeur {
public:
    // `tailleCanevas` donne la taille du canevas en pixels au moment d'imprimer.
    FenêtresÉditeurQt(Messages& messages, QWidget* parent, std::function<QSize()> tailleCanevas);

    void imprimePlan(const DessinPage& dessin) override;
    void montreDialogueTube(int k) override;

    // Texte du dialogue provisoire des tubes.
    static QString TexteProvisoireTube(int k);

    // Message d'une impression qui n'a pas pu se faire.
    static QString MessageÉchecImpression();

private:
    Messages& m_messages;
    QWidget* m_parent;
    std::function<QSize()> m_tailleCanevas;
};
