#pragma once
// Les dialogues d'ouverture et d'enregistrement des commandes du fichier de dessin : la
// boîte des fichiers de Qt, en français. En enregistrement, le nom tapé est celui du fichier
// du dessin, « .vec » ajouté (mainwindow/nom_dessin_tape.h) : un nom qui ne donne pas de nom
// au fichier ou tient un caractère qu'un nom de dessin ne peut pas tenir (`RefusNomDessin`)
// est refusé par un message et la boîte reste ouverte ; un dessin qui existe n'est remplacé
// qu'après la question, et « Non » laisse la boîte ouverte.

#include "mainwindow/commandes_dessin.h"

class QWidget;

class DemandeFichierQt : public DemandeFichier {
public:
    explicit DemandeFichierQt(QWidget* parent) : m_parent(parent) {}
    std::optional<QString> demande(DialogueFichier dialogue) override;

private:
    QWidget* m_parent;
};
