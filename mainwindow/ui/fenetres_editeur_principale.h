#pragma once
// Les fenêtres de l'éditeur telles que la fenêtre principale les ouvre : celles de
// l'éditeur en Qt, plus celles des autres sous-systèmes que la fenêtre principale tient
// (la rose des vents).

#include "editor/ui/fenetres_editeur_qt.h"

class FenêtresAnnexesQt;

class FenêtresÉditeurPrincipale : public FenêtresÉditeurQt {
public:
    FenêtresÉditeurPrincipale(FenêtresAnnexesQt& annexes, Messages& messages, QWidget* parent,
                              std::function<QSize()> tailleCanevas);

    // La rose des vents, modale, sur l'orientation et les masques de l'étude.
    void montreRoseDesVents() override;

private:
    FenêtresAnnexesQt& m_annexes;
};
