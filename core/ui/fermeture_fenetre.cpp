/*
 * Supports leaving a window: one function drops input still being typed in number boxes and item
 * views, the other turns the user's answer into a choice that the caller must carry out.
 */
#include "core/ui/fermeture_fenetre.h"

#include "core/messages.h"
#include "core/ui/boite_nombre.h"

#include <QAbstractItemView>
#include <QLineEdit>

void AbandonneSaisiesEnCours(QWidget& fenêtre)
{
    for (QLineEdit* boîte : fenêtre.findChildren<QLineEdit*>())
        if (BoîteNombre* n = BoîteNombre::De(boîte); n && n->enSaisie())
            n->abandonne();
    // L'éditeur ouvert d'une vue, sur sa cellule courante, fermé par son délégué comme par
    // Échap : il ne rend rien à la cellule.
    for (QAbstractItemView* vue : fenêtre.findChildren<QAbstractItemView*>()) {
        const QModelIndex cellule = vue->currentIndex();
        // A persistent editor stays open as part of its cell and is not an edit in progress, so it
        // is left alone.
        if (!cellule.isValid() || vue->isPersistentEditorOpen(cellule))
            continue;
        QWidget* éditeur = vue->indexWidget(cellule);
        // Only closeEditor is emitted, without commitData, so the typed text is not written to the
        // model.
        if (QAbstractItemDelegate* délégué = éditeur ? vue->itemDelegateForIndex(cellule) : nullptr)
            emit délégué->closeEditor(éditeur, QAbstractItemDelegate::RevertModelCache);
    }
}

ChoixFermeture DemandeSiGarder(Messages& messages, const QString& titre)
{
    switch (messages.affiche(QuestionGarderChangements, BoutonsMessage::OuiNonAnnuler, IcôneMessage::Question, titre)) {
    case RéponseMessage::Oui:
        return ChoixFermeture::Garder;
    case RéponseMessage::Non:
        return ChoixFermeture::Abandonner;
    default:
        return ChoixFermeture::Rester;
    }
}
