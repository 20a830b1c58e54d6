/*
 * Runs the modal entry of a window's dimensions: the widgets hand the user's actions to m_saisie,
 * then montre copies its state back to the screen and dessine redraws the picture. Construction
 * follows a fixed order: snapshot of the block, widgets, loading, number boxes, first display.
 * Validating settles the pending entries, then lets m_saisie decide whether the dialog may close.
 * Cancelling puts the snapshot back into the block, which may have been written to in the
 * meantime.
 */
#include "openings/ui/frm_fenetres_saisies.h"

#include "core/ui/genre_fenetre.h"
#include "openings/saisie_fenetre.h"
#include "openings/ui/frm_fenetres_donnees.h"

#include "core/ui/boite_nombre.h"
#include "core/ui/fermeture_fenetre.h"
#include "core/ui/liste_au_clavier.h"
#include "core/ui/surface_image.h"
#include "core/ui/titre_fenetre.h"
#include "openings/champs_ouvertures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Captions in the order of the SaisieBaie indices: entry i goes with m_saisies[i],
// ChampsBaie::Saisie(i) and entrées.textes[i]. construit reads SaisieBaie::Nombre entries without
// a bound check, so the length must follow that constant. montre replaces the first caption.
const char* const LibellésSaisie[] = {
    "Nombre de vantail :",
    "Largeur de la baie, hors tout (m) :",
    "Hauteur de la baie, hors tout (m) :",
    "Hauteur coffre volet roulant intégré (m) :",
    "Hauteur d'allège intégrée (m) :",
    "Hauteur d'imposte intégrée (m) :",
    "Largeur des dormants (m) :",
    "Hauteur de l'appui (m) :",
};
// Runs parallel to LibellésSaisie: a dimension inserted in one must be inserted at the same
// position in the other.
const char* const BullesSaisie[] = {
    "",
    "Largeur totale de l'ouverture dans la paroi.",
    "Hauteur totale de l'ouverture dans la paroi.",
    "Hauteur totale du coffre de volet roulant.",
    "Hauteur hors huissserie.",
    "Hauteur hors huisserie.",
    "Largeur des dormants, droite gauche et traverse haute.",
    "Hauteur de l'appui.",
};
// Indexed by CalculéBaie. Four of these captions are starting texts that montre overwrites: the
// glazed surface and joint of the sashes, and the surfaces of the transom and of the sill panel.
const char* const LibellésCalculés[] = {
    "Surface de menuiserie (m²) :",
    "Surface vitrée en vantail (m²) :",
    "Longueur de joint vitrage en vantail (m) :",
    "Surface vitrée en imposte (m²) :",
    "Longueur de joint vitrage en imposte (m) :",
    "Surface vitrée en allège (m²) :",
    "Longueur de joint vitrage en allège (m) :",
    "Surface de coffre de volet roulant (m²) :",
    "Hauteur vitrée (m) :",
    "Largeur vitrée (m) :",
};
// Entry i describes the same computed box as LibellésCalculés[i].
const char* const BullesCalculées[] = {
    "Surface totale calculée de menuiserie.",
    "Surface totale calculée en remplissage des vantaux.",
    "Longueur totale de joint menuiserie/vitrage.",
    "Surface totale calculée de remplissage en imposte.",
    "Longueur totale de joint menuiserie/imposte.",
    "Surface totale calculée de remplissage en allège.",
    "Longueur totale de joint menuiserie/allège.",
    "Surface totale calculée du coffre de volet roulant.",
    "Hauteur totale vitrée dans la menuiserie.",
    "Largeur totale vitrée dans la menuiserie.",
};

// Room for the drawing, in pixels: 2640 / 15 = 176 wide and 4500 / 15 = 300 high.
constexpr int LargeurSchémaPixels = 2640 / 15;
constexpr int HauteurSchémaPixels = 4500 / 15;

} // namespace

// The snapshot has to be taken before SaisieFenêtre receives the block. Members are initialised in
// the order of their declaration, where m_avant precedes m_saisie, so reordering them in the class
// would change this. SaisieFenêtre is given the messages parameter because m_messages is bound
// after it.
Frm_FenetresSaisies::Frm_FenetresSaisies(PortBlocFenêtre& bloc, Messages& messages, MémoireSaisieFenêtre& mémoire,
                                         const QString& cheminValeurs, const QString& cheminTampon, QWidget* parent)
    : QDialog(parent)
    , m_bloc(bloc)
    , m_avant(bloc.garde())
    , m_saisie(std::make_unique<SaisieFenêtre>(bloc, messages, mémoire, cheminValeurs, cheminTampon))
    , m_messages(messages)
{
    construit();
    // The loaded texts are copied into the boxes by the loop that follows, since montre does not
    // write the input boxes.
    m_saisie->Form_Load();
    for (int i = 0; i < SaisieBaie::Nombre; ++i)
        m_saisies[i]->setText(m_saisie->entrées.textes[std::size_t(i)]);
    // Attached once the texts are set, so that loading does not pass for typing, and before
    // montre, which can show the opening surface only through its number box.
    relieNombres();
    montre();
}

void Frm_FenetresSaisies::relieNombres()
{
    // Chaque dimension qui se lit (« 1,20 », « 1.20 ») est gardée avec le point et calculée
    // pendant la frappe ; un texte refusé (« abc », une largeur nulle, un vantail et demi)
    // est dit à la fin de la saisie par un message qui nomme la case, qui reprend la
    // dimension d'avant : le calcul, le bloc et la saisie gardée ne voient que des nombres.
    const QString titre = QStringLiteral("Vestrane.");
    for (int i = 0; i < SaisieBaie::Nombre; ++i) {
        auto* b = new BoîteNombre(*m_saisies[i], ChampsBaie::Saisie(i), m_messages, titre);
        b->gardée = [this, i] { return m_saisie->entrées.textes[std::size_t(i)]; };
        // i is captured by value because these callbacks run long after the loop has ended.
        b->frappe = [this, i](const QString& t) {
            m_saisie->changeSaisie(i, t);
            montre();
        };
    }
    // La surface d'ouvrant : une formule (« 1,25*0,714 ») y est calculée ; la fin de la
    // saisie la met au masque « ###0.00 ». Sa frappe ne lance aucun calcul.
    auto* ouvrant = new BoîteNombre(*m_ouvrant, ChampsBaie::Ouvrant(), m_messages, titre);
    ouvrant->gardée = [this] { return m_saisie->ouvrant; };
    // montre is not called here: it would write the kept text back into the very box being typed
    // in.
    ouvrant->frappe = [this](const QString& t) { m_saisie->ouvrant = t; };
    // valideOuvrant updates the kept text, which is then shown: 1,25*0,714 is 0.8925 and ends as
    // 0.89. The caret goes to the end of the rewritten text.
    ouvrant->validée = [this](const QString& t) {
        m_saisie->valideOuvrant(t);
        BoîteNombre::De(m_ouvrant)->montre(m_saisie->ouvrant);
        m_ouvrant->setCursorPosition(int(m_ouvrant->text().size()));
    };
}

// Defaulted here and not in the header, because unique_ptr needs the full SaisieFenêtre type to
// delete it and the header only forward-declares it.
Frm_FenetresSaisies::~Frm_FenetresSaisies() = default;

void Frm_FenetresSaisies::reject()
{
    // Échap et la case de fermeture : rien de ce qui a été tapé ou coché n'est gardé.
    AbandonneSaisiesEnCours(*this);
    // An empty snapshot leaves the block as it stands. Validation closes through accept and does
    // not pass here, so what it wrote to the block stays.
    if (m_avant)
        m_bloc.remet(*m_avant);
    QDialog::reject();
}

// Creates the widgets and their connections without reading any value from m_saisie; the state
// arrives later, through the constructor and montre.
void Frm_FenetresSaisies::construit()
{
    setWindowTitle(QStringLiteral(" Vestrane. Caractéristiques dimensionnelles des menuiseries."));
    DonneGenre(*this, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréeChaqueFois});
    setModal(true);
    auto* principal = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Entrée des données dimensionnelles pour la baie vitrée."), this);
    QFont police = titre->font();
    police.setBold(true);
    police.setPointSize(12);
    titre->setFont(police);
    principal->addWidget(titre);

    auto* milieu = new QHBoxLayout;
    auto* grille = new QGridLayout;
    // One counter runs through three groups: the inputs take rows 0 to 7, the opening surface row
    // 8 and the computed boxes rows 9 to 18.
    int ligne = 0;
    for (int i = 0; i < SaisieBaie::Nombre; ++i) {
        auto* libellé = new QLabel(QString::fromUtf8(LibellésSaisie[i]), this);
        libellé->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* boîte = new QLineEdit(this);
        boîte->setFixedWidth(700 / 15);
        boîte->setToolTip(QString::fromUtf8(BullesSaisie[i]));
        boîte->setContextMenuPolicy(Qt::NoContextMenu);
        m_libellésSaisie << libellé;
        m_saisies << boîte;
        grille->addWidget(libellé, ligne, 0);
        grille->addWidget(boîte, ligne, 1);
        // These check boxes are created inside the loop because they sit beside their dimension.
        // The connections below and montre use them without a null test, so the loop must reach
        // both the Allège and the Imposte index.
        if (i == SaisieBaie::Allège) {
            m_check1 = new QCheckBox(this);
            m_check1->setToolTip(QStringLiteral("Cocher si l'allège n'est pas vitrée"));
            grille->addWidget(m_check1, ligne, 2);
        } else if (i == SaisieBaie::Imposte) {
            // Two check boxes share column 2 of this row, hence the nested layout.
            auto* cases = new QHBoxLayout;
            m_check2 = new QCheckBox(this);
            m_check2->setToolTip(QStringLiteral("Cocher si l'imposte n'est pas vitrée."));
            m_check3 = new QCheckBox(this);
            m_check3->setToolTip(QStringLiteral("Cocher si l'imposte est ouvrante."));
            cases->addWidget(m_check2);
            cases->addWidget(m_check3);
            grille->addLayout(cases, ligne, 2);
        }
        ++ligne;
    }
    auto* libelléOuvrant = new QLabel(QStringLiteral("Surface totale d'ouvrant (m²) :"), this);
    libelléOuvrant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ouvrant = new QLineEdit(this);
    m_ouvrant->setFixedWidth(700 / 15);
    m_ouvrant->setToolTip(QStringLiteral("Surface d'ouvrant à valider ou à modifier selon la nécessité."));
    grille->addWidget(libelléOuvrant, ligne, 0);
    grille->addWidget(m_ouvrant, ligne++, 1);
    for (int i = 0; i < CalculéBaie::Nombre; ++i) {
        auto* libellé = new QLabel(QString::fromUtf8(LibellésCalculés[i]), this);
        libellé->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* boîte = new QLineEdit(this);
        // Read-only text can still be clicked and selected; eventFilter handles the clicks.
        boîte->setReadOnly(true);
        boîte->setFixedWidth(700 / 15);
        boîte->setToolTip(QString::fromUtf8(BullesCalculées[i]));
        boîte->setStyleSheet(QStringLiteral("background-color: #F7EBDD;"));
        m_libellésCalculés << libellé;
        m_calculées << boîte;
        grille->addWidget(libellé, ligne, 0);
        grille->addWidget(boîte, ligne++, 1);
    }
    milieu->addLayout(grille);
    m_tableau = new QLabel(this);
    // The fixed size, 196 by 320, leaves a 10-pixel margin on each side of a drawing that fills
    // its 176 by 300, and keeps a smaller picture from shrinking the label.
    m_tableau->setFixedSize(LargeurSchémaPixels + 20, HauteurSchémaPixels + 20);
    m_tableau->setAlignment(Qt::AlignCenter);
    milieu->addWidget(m_tableau);
    principal->addLayout(milieu);

    auto* bas = new QHBoxLayout;
    auto* genres = new QVBoxLayout;
    // Qt makes these two buttons exclusive because they have the same parent; giving one another
    // parent would let both be checked.
    m_fenêtre = new QRadioButton(QStringLiteral("Fenêtre, (sans seuil) :"), this);
    m_porteFenêtre = new QRadioButton(QStringLiteral("Porte-fenêtre, (avec seuil) :"), this);
    m_fenêtre->setLayoutDirection(Qt::RightToLeft);
    m_porteFenêtre->setLayoutDirection(Qt::RightToLeft);
    genres->addWidget(m_fenêtre);
    genres->addWidget(m_porteFenêtre);
    m_check4 = new QCheckBox(QStringLiteral("Caractéristiques enregistrées"), this);
    m_check4->setChecked(true);
    m_check4->setToolTip(QStringLiteral("Reprendre les coefficients de la dernière menuiserie calculée."));
    genres->addWidget(m_check4);
    bas->addLayout(genres);
    auto* couleurs = new QVBoxLayout;
    couleurs->addWidget(new QLabel(QStringLiteral("Couleur de la menuiserie :"), this));
    m_combo1 = new QComboBox(this);
    // The position in this list is the number kept in m_saisie->couleur, so the order of the
    // colours carries meaning.
    m_combo1->addItems(CouleursMenuiserie());
    ListeAuClavier::Pose(*m_combo1);
    couleurs->addWidget(m_combo1);
    bas->addLayout(couleurs);
    principal->addLayout(bas);
    m_valider = new QPushButton(QStringLiteral("Valider"), this);
    m_valider->setFixedSize(3800 / 15, 375 / 15);
    auto* ligneBoutons = new QHBoxLayout;
    // Two equal stretches centre the button in the width left over by the one added after them.
    ligneBoutons->addStretch(1);
    ligneBoutons->addWidget(m_valider);
    ligneBoutons->addStretch(1);
    // L'ancienne feuille des dimensions, pour un calcul à part (elle ne rend rien ici).
    auto* ancienne = new QPushButton(QStringLiteral("Feuille des dimensions"), this);
    ancienne->setToolTip(QStringLiteral("Ancienne feuille des dimensions d'une baie."));
    ligneBoutons->addWidget(ancienne);
    principal->addLayout(ligneBoutons);
    connect(ancienne, &QPushButton::clicked, this, [this] {
        // Lives on the stack: exec returns once the sheet is closed, and the sheet is destroyed at
        // the end of the lambda, before its parent could delete it.
        Frm_FenetresDonnees feuille(m_messages, this);
        feuille.exec();
    });

    // Uses clicked, not toggled: Qt does not emit it for setChecked, so montre can update the box
    // without running this handler again.
    connect(m_check1, &QCheckBox::clicked, this, [this](bool oui) {
        m_saisie->Check1_Click(oui);
        montre();
    });
    connect(m_check2, &QCheckBox::clicked, this, [this](bool oui) {
        m_saisie->Check2_Click(oui);
        montre();
    });
    connect(m_check3, &QCheckBox::clicked, this, [this](bool oui) {
        m_saisie->Check3_Click(oui);
        montre();
    });
    // Stores the flag without calling montre, which displays nothing that depends on it.
    connect(m_check4, &QCheckBox::clicked, this, [this](bool oui) { m_saisie->caractéristiques = oui; });
    connect(m_fenêtre, &QRadioButton::clicked, this, [this] {
        m_saisie->choisitGenre(GenreBaie::Fenêtre);
        montre();
    });
    connect(m_porteFenêtre, &QRadioButton::clicked, this, [this] {
        m_saisie->choisitGenre(GenreBaie::PorteFenêtre);
        montre();
    });
    // Seul un choix de la personne (Entrée, Tab, un clic) change la couleur.
    connect(m_combo1, &QComboBox::activated, this, [this](int i) { m_saisie->couleur = i; });
    connect(m_valider, &QPushButton::clicked, this, [this] {
        // Une dimension tapée sans Entrée compte ; une dimension refusée garde la fenêtre
        // ouverte.
        if (!BoîteNombre::TermineToutes(*this))
            return;
        // Runs on settled numbers, and a false result leaves the dialog open.
        if (m_saisie->Command1_Click())
            accept();
    });
    // Filters are installed once both lists are complete, since eventFilter identifies a box by
    // its position in them.
    for (QLineEdit* boîte : m_saisies)
        boîte->installEventFilter(this);
    for (QLineEdit* boîte : m_calculées)
        boîte->installEventFilter(this);
    // La fenêtre assez large pour que sa barre écrive son long titre entier ; ce qu'elle gagne
    // va aux marges de ses lignes.
    setMinimumWidth(LargeurTitreEntier(*this));
}

// Turns a mouse press into the number of the box. The event is then passed on, not consumed, so
// the box still takes the focus and places its caret.
bool Frm_FenetresSaisies::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // Un clic dans une case montre sa cote sur le schéma (les cases calculées n'en ont pas).
        for (int i = 0; i < SaisieBaie::Nombre; ++i)
            if (objet == m_saisies[i]) {
                m_saisie->Text1_Click(i);
                montre();
            }
        for (int i = 0; i < CalculéBaie::Nombre; ++i)
            if (objet == m_calculées[i]) {
                // Computed boxes are numbered after the inputs: with eight inputs, m_calculées[2]
                // gives 8 + 2 = 10.
                m_saisie->Text1_Click(SaisieBaie::Nombre + i);
                montre();
            }
    }
    return QDialog::eventFilter(objet, e);
}

// Copies one way, from m_saisie to the screen. The input boxes are left out because a call can
// come in the middle of typing in one of them, where rewriting the text would disturb the entry.
void Frm_FenetresSaisies::montre()
{
    // Held until the function returns, so that toggled or currentIndexChanged does not report
    // these programmed changes as a choice by the user.
    const QSignalBlocker b1(m_check1), b2(m_check2), b3(m_check3), b4(m_combo1);
    m_check1->setChecked(m_saisie->entrées.allègePleine);
    m_check2->setChecked(m_saisie->entrées.impostePleine);
    m_check3->setChecked(m_saisie->entrées.imposteOuvrante);
    m_combo1->setCurrentIndex(m_saisie->couleur);
    // Captions are asked for again at each display because their wording follows the state:
    // allègePleine, for example, selects the one for the sill panel.
    m_libellésSaisie[SaisieBaie::Vantaux]->setText(m_saisie->libelléVantaux());
    m_libellésCalculés[CalculéBaie::VitréeVantaux]->setText(m_saisie->libelléSurfaceVitrée());
    m_libellésCalculés[CalculéBaie::JointVantaux]->setText(m_saisie->libelléJointVitrage());
    m_libellésCalculés[CalculéBaie::Allège]->setText(SaisieFenêtre::libelléAllège(m_saisie->entrées.allègePleine));
    m_libellésCalculés[CalculéBaie::Imposte]->setText(SaisieFenêtre::libelléImposte(m_saisie->entrées.impostePleine));
    for (int i = 0; i < CalculéBaie::Nombre; ++i)
        m_calculées[i]->setText(m_saisie->résultats.textes[std::size_t(i)]);
    // The pointer is null when no number box is attached to the field; its text is then left
    // alone.
    if (BoîteNombre* ouvrant = BoîteNombre::De(m_ouvrant))
        ouvrant->montre(m_saisie->ouvrant);
    dessine();
}

// Redraws from the current results, or leaves early in one of three ways: picture kept, picture
// removed, or label hidden because the image would be too large.
void Frm_FenetresSaisies::dessine()
{
    const RésultatsBaie& r = m_saisie->résultats;
    // Tested first, so that neither schéma nor échelle is used from results marked faux.
    if (r.faux)
        return; // le schéma garde ce qu'il montrait
    // There is nothing to draw, so the previous picture is dropped and the label hidden; the
    // setVisible(true) at the end brings it back after a later drawing.
    if (!r.schéma) {
        m_tableau->clear();
        m_tableau->setVisible(false);
        return;
    }
    const double largeur = LargeurSchéma(m_saisie->entrées, r.échelle);
    const double hauteur = HauteurSchéma(m_saisie->entrées, r.échelle);
    // Conversion to int drops the fraction, so a side shorter than one pixel would give 0; the
    // minimum of 1 avoids an empty image.
    const int px = std::max(1, int(largeur / TwipsParPixel));
    const int py = std::max(1, int(hauteur / TwipsParPixel));
    // Checked before the image is allocated, so an extreme scale cannot ask for a huge one. A side
    // of exactly 4000 still passes; 4001 hides the label.
    if (px > 4000 || py > 4000) {
        m_tableau->setVisible(false);
        return;
    }
    SurfaceImage surface(px, py);
    // The index of the clicked box goes along with the dimensions, which is why eventFilter calls
    // montre after Text1_Click: the picture has to be redrawn to show another dimension.
    DessineSchémaBaie(surface, m_saisie->entrées, r, m_saisie->mémoire.indexTexteCliqué);
    // The label keeps its own pixmap, so the local surface can disappear when the function
    // returns.
    m_tableau->setPixmap(QPixmap::fromImage(surface.rendu()));
    m_tableau->setVisible(true);
}
