#pragma once
// Les dialogues d'ouverture et d'enregistrement des commandes du fichier de dessin.

#include "mainwindow/commandes_dessin.h"

class QWidget;

class DemandeFichierQt : public DemandeFichier {
public:
    explicit DemandeFichierQt(QWidget* parent) : m_parent(parent) {}
    std::optional<QString> demande(DialogueFichier dialogue) override;

private:
    QWidget* m_parent;
};
