#include "core/ui/delegue_nombre.h"

#include "core/messages.h"

#include <QLineEdit>

DéléguéNombres::DéléguéNombres(Messages& messages, QString titre, ChampDeCellule champ, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_messages(messages)
    , m_titre(std::move(titre))
    , m_champ(std::move(champ))
{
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
