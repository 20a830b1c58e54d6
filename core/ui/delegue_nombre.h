#pragma once
// Les cellules d'une grille Qt (`QTableWidget`…) où une personne tape un nombre, liées à
// la règle commune des saisies (core/saisie_nombre.h) : à la fin de la saisie dans une
// cellule (Entrée, Tab, un clic ailleurs), un texte accepté est gardé écrit avec le point ;
// un texte refusé montre le message qui nomme le champ et ce qu'il accepte, et la cellule
// garde ce qu'elle tenait. Refusé par Tab (ou Maj+Tab), il laisse la cellule courante comme
// Entrée la laisse, au lieu de passer à la suivante. Les cellules qui ne tiennent pas de
// nombre (une désignation, un libellé) se tapent comme d'ordinaire.

#include "core/saisie_nombre.h"

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class Messages;

class DéléguéNombres : public QStyledItemDelegate {
public:
    // Le champ de la cellule (ligne, colonne) ; rien pour une cellule de texte.
    using ChampDeCellule = std::function<std::optional<ChampNombre>(int ligne, int colonne)>;

    // `titre` : le titre des messages de la fenêtre.
    DéléguéNombres(Messages& messages, QString titre, ChampDeCellule champ, QObject* parent);

    void setEditorData(QWidget* éditeur, const QModelIndex& index) const override;
    void setModelData(QWidget* éditeur, QAbstractItemModel* modèle, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Le texte de l'éditeur d'une cellule de nombre serait-il refusé ?
    bool refusé(QWidget* éditeur) const;

    Messages& m_messages;
    QString m_titre;
    ChampDeCellule m_champ;
    // Le message d'un refus ôte le focus à l'éditeur, qui se termine une seconde fois :
    // celle-là ne garde rien et ne dit rien de plus.
    mutable bool m_refus = false;
};
