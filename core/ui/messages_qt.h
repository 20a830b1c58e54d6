#pragma once
// Messages montrés dans une boîte de message modale, devant la fenêtre à laquelle ils
// répondent (la fenêtre active, celle où la personne travaille, quand la fenêtre modale
// ouverte ne la bloque pas ; sinon la fenêtre modale ; sinon le parent donné), et
// au-dessus de toutes quand une fenêtre du programme reste au-dessus des autres. Le message
// fermé, cette fenêtre reste devant et garde le clavier.

#include "core/messages.h"

class QWidget;

class MessagesQt : public Messages {
public:
    explicit MessagesQt(QWidget* parent = nullptr) : m_parent(parent) {}
    RéponseMessage affiche(const QString& texte, BoutonsMessage boutons, IcôneMessage icône,
                           const QString& titre) override;
    void fixeParent(QWidget* parent) { m_parent = parent; }

private:
    QWidget* m_parent;
};
