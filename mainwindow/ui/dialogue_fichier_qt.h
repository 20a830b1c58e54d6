#pragma once
// Les dialogues d'ouverture et d'enregistrement des commandes du fichier de dessin : la
// boîte des fichiers de Qt, en français. En enregistrement, un nom qui ne donne pas de nom
// au fichier (`RefusNomDessin`) est refusé par un message et la boîte reste ouverte.

#include "mainwindow/commandes_dessin.h"

class QWidget;

class DemandeFichierQt : public DemandeFichier {
public:
    explicit DemandeFichierQt(QWidget* parent) : m_parent(parent) {}
    std::optional<QString> demande(DialogueFichier dialogue) override;

private:
    QWidget* m_parent;
};
