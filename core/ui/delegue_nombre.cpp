#include "core/ui/delegue_nombre.h"

#include "core/messages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace {

// La cellule qu'un éditeur édite, notée sur lui quand il s'ouvre.
const char* const CelluleÉditée = "celluleDéléguéNombres";

} // namespace

DéléguéNombres::DéléguéNombres(Messages& messages, QString titre, ChampDeCellule champ, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_messages(messages)
    , m_titre(std::move(titre))
    , m_champ(std::move(champ))
{
}

void DéléguéNombres::setEditorData(QWidget* éditeur, const QModelIndex& index) const
{
    éditeur->setProperty(CelluleÉditée, QVariant::fromValue(QPersistentModelIndex(index)));
    QStyledItemDelegate::setEditorData(éditeur, index);
}

bool DéléguéNombres::refusé(QWidget* éditeur) const
{
    auto* boîte = qobject_cast<QLineEdit*>(éditeur);
    const QModelIndex index = éditeur->property(CelluleÉditée).value<QPersistentModelIndex>();
    if (!boîte || !index.isValid() || !m_champ)
        return false;
    const std::optional<ChampNombre> champ = m_champ(index.row(), index.column());
    if (!champ || boîte->text() == index.data(Qt::EditRole).toString())
        return false;
    return !LitSaisie(*champ, boîte->text()).acceptée();
}

bool DéléguéNombres::eventFilter(QObject* objet, QEvent* e)
{
    // Tab sur un texte refusé : le refus est dit, puis l'éditeur se ferme comme après Entrée,
    // la cellule refusée restant la cellule courante, au lieu de passer à la suivante.
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        auto* éditeur = qobject_cast<QWidget*>(objet);
        if ((touche == Qt::Key_Tab || touche == Qt::Key_Backtab) && éditeur && refusé(éditeur)) {
            emit commitData(éditeur);
            emit closeEditor(éditeur, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objet, e);
}

void DéléguéNombres::setModelData(QWidget* éditeur, QAbstractItemModel* modèle, const QModelIndex& index) const
{
    const std::optional<ChampNombre> champ = m_champ ? m_champ(index.row(), index.column()) : std::nullopt;
    auto* boîte = qobject_cast<QLineEdit*>(éditeur);
    if (!champ || !boîte) {
        QStyledItemDelegate::setModelData(éditeur, modèle, index);
        return;
    }
    if (m_refus)
        return;
    const QString tapé = boîte->text();
    // Une cellule laissée telle qu'elle était ne se relit pas : une valeur d'un fichier
    // reste écrite comme le fichier l'écrit.
    if (tapé == index.data(Qt::EditRole).toString())
        return;
    const SaisieLue lue = LitSaisie(*champ, tapé);
    if (!lue.acceptée()) {
        m_refus = true;
        m_messages.information(lue.refus, IcôneMessage::Exclamation, m_titre);
        m_refus = false;
        return;
    }
    modèle->setData(index, lue.texte, Qt::EditRole);
}
