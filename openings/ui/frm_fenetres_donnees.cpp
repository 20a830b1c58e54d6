/*
 * Lays out a separate calculation sheet for a glazed bay and keeps its computed boxes in step with
 * the dimensions typed. The constructor builds the boxes from a table and ties each editable one
 * to a number box, whose callbacks store the accepted text in m_gardés. An accepted change then
 * runs calcule, which works from those kept texts, not from what the screen shows. The kept texts
 * must therefore be filled before the first calcule, at the end of construction. Validating
 * settles the pending entries before closing, while cancelling drops them.
 */
#include "openings/ui/frm_fenetres_donnees.h"

#include "core/nombres.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/fermeture_fenetre.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "openings/champs_ouvertures.h"
#include "openings/feuille_baie_ancienne.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One row of the form. indice is the place of the box in m_cases and differs from the order on
// screen: the second row, for instance, has index 5. texte is the starting content, from which an
// editable box also takes its first kept number.
struct Case {
    int indice;
    const char* libellé;
    const char* bulle;
    const char* texte;
};

// Les cases de haut en bas.
const Case Cases[] = {
    {0, "Nombre de fenêtre :", "Nombre de fenêtres identiques dans le local.", "1"},
    {5, "Nombre de vantaux:", "Nombre de vantaux", "1"},
    {6, "Largeur de la baie, (m) :", "Largeur totale de la baie dans la maçonnerie, (m).", "1.20"},
    {7, "Hauteur de la baie, (m) :", "Hauteur totale de la baie dans la maçonnerie, (m).", "1.35"},
    {8, "Hauteur coffre volet, (m) :", "Hauteur d'un éventuel coffre de volet roulant; (m).", "0.25"},
    {9, "Hauteur de linteau intégré, (m) :", "Hauteur d'un linteau éventuel intégré à la menuiserie, (m).", "0.00"},
    {10, "Hauteur dl'allège intégrée, (m) :", "Hauteur d'une allège éventuelle intégrée à la menuiserie (m).", "0.00"},
    {11, "Epaisseur des montants; (m) :", "Largeur des montants, (m).", "0.07"},
    {12, "Hauteur de l'appui, (m) :", "Hauteur de l'appui, (m).", "0.10"},
    {13, "Surface de menuiserie, (m2) :", "Surface de menuiserie, (m2).", "0.10"},
    {1, "Hauteur vitrée (m) :", "Hauteur, en mètre, du vitrage.", ""},
    {2, "Largeur vitrée (m) :", "Largeur, en mètre, du vitrage.", ""},
    {14, "Surface vitrée, (m2) :", "Surface vitrée (m2).", "1"},
    {15, "Longueur joint vit/menu, (m).", "Longueur du joint de vitrage/menuiserie, (m).", "1"},
    {16, "Surface de panneau, (m2) :", "Surface vitrée (m2).", "1"},
    {17, "Longueur joint pan/menu (m) :", "Longueur du joint de panneau/menuiserie, (m).", "1"},
    {18, "Surface du coffre volet, (m2) :", "Surface du coffre de volet roulant, (m2) :", "1"},
    {3, "Surface d'ouvrant, (m2) :", "Surface de la partie ouvrante s'il y en a.", ""},
    {4, "Albedo :", "Albedo du sol.", "0.20"},
};

} // namespace

Frm_FenetresDonnees::Frm_FenetresDonnees(Messages& messages, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Vestrane."));
    setModal(true);
    DonneGenre(*this, {CadreFenêtre::DialogueFixe});
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new QLabel(QStringLiteral("Entrée des données pour les baies vitrées en cours de saisie."), this));
    auto* milieu = new QHBoxLayout;
    auto* formulaire = new QFormLayout;
    // The 19 places are made beforehand because the table is walked in screen order: its second
    // row writes m_cases[5] when only place 0 has been set. Indices 0 to 18 each occur once in the
    // table, so no null pointer is left; a new row needs this count raised too.
    for (int i = 0; i < 19; ++i)
        m_cases << nullptr;
    // Number boxes are attached after the whole form exists, because their callbacks call calcule,
    // which uses m_cases at fixed places.
    QList<std::pair<QLineEdit*, ChampNombre>> nombres;
    for (const Case& c : Cases) {
        auto* boîte = new QLineEdit(QString::fromUtf8(c.texte), this);
        boîte->setToolTip(QString::fromUtf8(c.bulle));
        boîte->setFixedWidth(1275 / 15);
        // Installed before the number boxes are created below: Qt calls the most recently
        // installed filter first, so one added later sees Enter before this dialog swallows it.
        boîte->installEventFilter(this);
        m_cases[c.indice] = boîte;
        formulaire->addRow(QString::fromUtf8(c.libellé), boîte);
        // Without a field description the box gets no number box and no entry in m_gardés.
        if (const auto champ = ChampsFeuilleBaie::Case(c.indice, QString::fromUtf8(c.libellé)))
            nombres.append({boîte, *champ});
        else
            boîte->setReadOnly(true); // une surface ou une longueur calculée
    }
    m_cases[4]->setFocusPolicy(Qt::NoFocus); // l'albédo ne se change pas
    milieu->addLayout(formulaire);
    auto* masques = new QGridLayout;
    masques->addWidget(new QLabel(QStringLiteral("Entrez les cotes, en mètre, des éléments des masques."), this), 0, 0, 1, 2);
    // Row 0 holds the title across both columns. The increment sits in the second addWidget, so a
    // name and its box share a row.
    int ligne = 1;
    for (const char* nom : {"Z1", "X1", "X2", "Z2", "Z3", "X3", "X5", "X4", "Z4"}) {
        auto* boîte = new QLineEdit(QStringLiteral("0.00"), this);
        boîte->setFixedWidth(555 / 15);
        boîte->installEventFilter(this);
        m_masques << boîte;
        masques->addWidget(new QLabel(QString::fromUtf8(nom), this), ligne, 0);
        masques->addWidget(boîte, ligne++, 1);
        nombres.append({boîte, ChampsFeuilleBaie::CoteMasque(QString::fromUtf8(nom))});
    }
    milieu->addLayout(masques);
    principal->addLayout(milieu);
    principal->addWidget(new QCheckBox(QStringLiteral("Présence de volet :"), this));
    m_validation = new QPushButton(QStringLiteral("Validation de la saisie"), this);
    principal->addWidget(m_validation);
    connect(m_validation, &QPushButton::clicked, this, [this] {
        if (BoîteNombre::TermineToutes(*this))
            accept();
    });

    // Chaque case de nombre garde ce qui s'y lit, écrit avec le point ; une formule y est
    // calculée. Les surfaces et longueurs se recalculent à chaque nombre qui se lit, d'après
    // les nombres gardés : ce qui est montré est ce qui est calculé. Un texte refusé est dit
    // à la fin de la saisie, la case reprend son nombre ; un nombre accepté s'écrit alors au
    // masque « #0.00 ».
    for (const auto& [boîte, champ] : nombres) {
        // Seeds the kept text for the calcule that ends the constructor. A missing key reads as an
        // empty string, so without this the initial 1.20 by 1.35 would not reach the calculation.
        m_gardés[boîte] = boîte->text();
        auto* b = new BoîteNombre(*boîte, champ, messages, QStringLiteral("Vestrane."));
        // The pointer is copied by an init-capture, since C++17 does not let a lambda capture a
        // structured binding directly.
        b->gardée = [this, boîte = boîte] { return m_gardés.value(boîte); };
        b->frappe = [this, boîte = boîte](const QString& t) {
            m_gardés[boîte] = t;
            calcule();
        };
        b->validée = [this, boîte = boîte](const QString& t) {
            // An emptied box stays empty instead of turning into 0.00. The calculation runs again
            // because the mask can round the number used while typing: 1.234 becomes 1.23.
            m_gardés[boîte] = t.isEmpty() ? t : FormatMasque(ValeurSaisie(t), QStringLiteral("#0.00"));
            BoîteNombre::De(boîte)->montre(m_gardés[boîte]);
            calcule();
        };
    }
    calcule();
}

Frm_FenetresDonnees::~Frm_FenetresDonnees() = default;

void Frm_FenetresDonnees::reject()
{
    // Done before the base call, so that no pending entry is left to be judged while the window
    // closes.
    AbandonneSaisiesEnCours(*this);
    QDialog::reject();
}

// Returning true stops the key here; passed on, it could reach QDialog, which clicks its default
// button on Enter.
bool Frm_FenetresDonnees::eventFilter(QObject* objet, QEvent* e)
{
    // Entrée termine la saisie de la case (sa boîte de nombre la voit d'abord) et n'appuie
    // sur aucun bouton.
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objet)
        && CodeToucheDeQt(*static_cast<QKeyEvent*>(e)) == CodeTouche::Entrée)
        return true;
    return QDialog::eventFilter(objet, e);
}

// The eight inputs sit at places 5 to 12 and the results go to places above them, so a result is
// never read back as an input.
void Frm_FenetresDonnees::calcule()
{
    // Gives the last accepted text: while a box shows something unreadable, the results still
    // match its previous number.
    const auto gardé = [this](int i) { return m_gardés.value(m_cases[i]); };
    SaisiesBaieAncienne s;
    s.vantaux = gardé(5);
    s.largeur = gardé(6);
    s.hauteur = gardé(7);
    s.coffre = gardé(8);
    s.linteau = gardé(9);
    s.allège = gardé(10);
    s.montants = gardé(11);
    s.appui = gardé(12);
    const RésultatsBaieAncienne r = CalculFeuilleBaie(s);
    m_cases[13]->setText(r.menuiserie);
    m_cases[14]->setText(r.vitrage);
    m_cases[15]->setText(r.joint);
    m_cases[18]->setText(r.coffre);
    m_cases[16]->setText(r.panneaux);
}
