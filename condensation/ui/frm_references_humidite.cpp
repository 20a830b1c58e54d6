/*
 * Builds a modal reference dialog made of two fixed, read-only tables of humidity figures. The
 * constructor stacks headings, tables, a source line and a closing button in one vertical layout.
 * Each table is filled, locked and cut to its exact height by a shared helper before it enters the
 * layout, so the dialog can then take its own height from its content.
 */
#include "condensation/ui/frm_references_humidite.h"

#include "core/ui/genre_fenetre.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both pointers refer to string literals, which outlive the table; the cells get their own
// QString.
struct Ligne {
    const char* gauche;
    const char* droite;
};

// The row count comes from the list, so adding an entry needs no other change. The parent owns the
// returned table.
QTableWidget* Tableau(QWidget* parent, const QString& nom, const QStringList& titres, std::initializer_list<Ligne> lignes)
{
    auto* t = new QTableWidget(int(lignes.size()), 2, parent);
    t->setObjectName(nom);
    t->setHorizontalHeaderLabels(titres);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    int l = 0;
    for (const Ligne& ligne : lignes) {
        t->setItem(l, 0, new QTableWidgetItem(QString::fromUtf8(ligne.gauche)));
        t->setItem(l, 1, new QTableWidgetItem(QString::fromUtf8(ligne.droite)));
        ++l;
    }
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->resizeRowsToContents();
    // With both scroll bars off, a row beyond the height could not be reached: the height adds
    // header, both frame edges and every row. Rows must already be sized here.
    int hauteur = t->horizontalHeader()->height() + 2 * t->frameWidth();
    for (int i = 0; i < t->rowCount(); ++i)
        hauteur += t->rowHeight(i);
    t->setFixedHeight(hauteur);
    return t;
}

QLabel* Titre(QWidget* parent, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

Frm_ReferencesHumidite::Frm_ReferencesHumidite(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_RéférencesHumidité"));
    setWindowTitle(QStringLiteral(" Humidité - Références"));
    setModal(true);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Titre(this, QStringLiteral("Hygrométrie des locaux")));
    // Upper bounds belong to the lower class: 5 g/m³ is still « Moyenne », 7,5 still « Forte ».
    m_classes = Tableau(this, QStringLiteral("classes"),
                        {QStringLiteral("Classe d'hygrométrie"), QStringLiteral("Excès moyen d'humidité Δw")},
                        {{"Faible", "Δw ≤ 2,5 g/m³"},
                         {"Moyenne", "2,5 < Δw ≤ 5 g/m³"},
                         {"Forte", "5 < Δw ≤ 7,5 g/m³"},
                         {"Très forte", "Δw > 7,5 g/m³"}});
    disposition->addWidget(m_classes);

    disposition->addWidget(Titre(this, QStringLiteral("Productions de vapeur d'un logement")));
    m_productions = Tableau(this, QStringLiteral("productions"),
                            {QStringLiteral("Source"), QStringLiteral("Production de vapeur")},
                            {{"Une personne au repos", "40 à 60 g/h"},
                             {"Une personne en activité", "80 à 250 g/h"},
                             {"Lavage, toilette et cuisine (4 personnes)", "5 à 20 kg par jour"},
                             {"Au total, logement de 4 personnes", "10 à 25 kg par jour"}});
    disposition->addWidget(m_productions);
    disposition->addWidget(new QLabel(QStringLiteral("D'après le DTU 31.2."), this));

    // Le bouton porte son texte français, que les traductions de Qt soient là ou non.
    auto* boutons = new QDialogButtonBox(this);
    boutons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole);
    // RejectRole makes a click emit rejected, so this connection is what closes the dialog.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposition->addWidget(boutons);
    // Comes after the last widget is added, so that the size hint counts them all.
    resize(522, sizeHint().height());
    DonneGenre(*this, {CadreFenêtre::DialogueRedimensionnable});
}
