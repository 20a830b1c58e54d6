#include "heatloss/ui/frm_calculb.h"

#include "core/grille.h"
#include "core/messages.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/titre_fenetre.h"
#include "core/ui/vue_grille.h"
#include "heatloss/ui/twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace DéperditionsUi;

namespace {

constexpr int MargeGrille = 80;    // largeur de la grille moins celle de sa colonne
constexpr int MargeFenêtre = 50;   // largeur de la fenêtre moins celle de la grille
constexpr int HauteurAide = 285;

// Largeur en pixels du plus long texte de la grille, dans la police où la vue le dessine.
int largeurTextes(const Grille& g)
{
    int largeur = 0;
    for (int l = 0; l < g.lignes(); ++l) {
        const FormatCellule& f = g.format(l, 0);
        QFont police(f.police);
        police.setPixelSize(std::max(1, qRound(f.taille * 20.0 / TwipsParPixel)));
        police.setBold(f.gras);
        largeur = std::max(largeur, QFontMetrics(police).horizontalAdvance(g.texte(l, 0)));
    }
    return largeur;
}

} // namespace

Frm_Calculb::Frm_Calculb(const QStringList& éléments, OrigineCoefficientB origine, CiblesCoefficientB cibles,
                         DrapeauxTraitement& drapeaux, Couleur couleurInterface, QWidget* parent)
    : QDialog(parent)
    , m_table(std::make_unique<Grille>(GrilleCoefficientsB(éléments, couleurInterface)))
    , m_origine(origine)
    , m_cibles(std::move(cibles))
    , m_drapeaux(drapeaux)
{
    setObjectName(QStringLiteral("Frm_Calculb"));
    setWindowTitle(QStringLiteral(" Vestrane : Coefficient de température réduite selon le local en contact."));
    setModal(true);
    DonneGenre(*this, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréeChaqueFois});
    setFont(QFont(QStringLiteral("MS Sans Serif"), 12));

    m_grille = new VueGrille(m_table.get(), this);
    m_grille->setObjectName(QStringLiteral("MSHFlexGrid1"));
    m_grille->fixeDéfilementMolette(true);

    m_text1 = new QLineEdit(QStringLiteral("Cliquer sur le texte correspondant au cas rencontré."), this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);
    m_text1->setFont(police);
    QPalette p = m_text1->palette();
    p.setColor(QPalette::Base, CouleurQt(couleurInterface));
    m_text1->setPalette(p);

    // La colonne s'élargit quand un texte n'y tient pas dans la police du système (les
    // polices d'ici sont plus larges que celle pour laquelle la largeur est donnée) ; la
    // grille garde toutes les lignes d'éléments ; rien ne dépasse l'écran (la grille
    // défile alors).
    const QScreen* écran = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect place = écran ? écran->availableGeometry() : QRect(0, 0, 1024, 768);
    const int largeurVoulue = int((largeurTextes(*m_table) + 12) * TwipsParPixel);
    const int largeurColonne = std::min(std::max(m_table->largeurColonne(0), largeurVoulue),
                                        int((place.width() - 60) * TwipsParPixel));
    m_table->fixeLargeurColonne(0, largeurColonne);
    const int hauteurLigne = m_table->hauteurLigne(0);
    const int hauteurVoulue = px(int(éléments.size()) * hauteurLigne + 350);
    const int hauteurGrille = std::max(std::min(hauteurVoulue, place.height() - px(HauteurAide) - 120),
                                       px(hauteurLigne) * 3);
    // La grille garde la place de sa barre de défilement (elle a une ligne de plus que
    // d'éléments).
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int largeurGrille = px(largeurColonne + MargeGrille) + barre;
    int largeurFenêtre = largeurGrille + px(MargeFenêtre);
    // La fenêtre assez large pour que sa barre écrive son long titre entier, autant que
    // l'écran le permet ; la colonne prend la largeur gagnée.
    const int largeurTitre = std::min(LargeurTitreEntier(*this), place.width() - 60);
    if (largeurTitre > largeurFenêtre) {
        largeurFenêtre = largeurTitre;
        largeurGrille = largeurFenêtre - px(MargeFenêtre);
        m_table->fixeLargeurColonne(0, int((largeurGrille - barre) * TwipsParPixel) - MargeGrille);
    }
    m_grille->setGeometry(0, 0, largeurGrille, hauteurGrille);
    m_text1->setGeometry(0, hauteurGrille + px(50), largeurFenêtre - px(100), px(HauteurAide));
    setFixedSize(largeurFenêtre, m_text1->y() + m_text1->height() + px(100));

    connect(m_grille, &VueGrille::clic, this, [this](int ligne, int) { MSHFlexGrid1_Click(ligne); });
    // Au clavier comme à la souris : les flèches mènent la ligne courante, Entrée ou Espace
    // la choisissent comme un clic. Le sélecteur s'ouvre sur la première ligne de valeur.
    connect(m_grille, &VueGrille::toucheAppuyee, this, [this](int touche, Qt::KeyboardModifiers touches) {
        const bool choix = touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space;
        if (choix && !(touches & (Qt::ControlModifier | Qt::AltModifier)))
            MSHFlexGrid1_Click(m_table->ligneCourante());
    });
    for (int l = 0; l < m_table->lignes(); ++l)
        if (EstLigneValeurB(m_table->texte(l, 0))) {
            m_table->fixeCellule(l, 0);
            break;
        }
    m_grille->setFocus();
}

Frm_Calculb::~Frm_Calculb() = default;

void Frm_Calculb::MSHFlexGrid1_Click(int ligne)
{
    if (ligne < 0 || ligne >= m_table->lignes())
        return;
    if (ChoisitCoefficientB(m_table->texte(ligne, 0), m_origine, m_cibles, m_drapeaux))
        accept();
}

bool Frm_Calculb::ouvre(OrigineCoefficientB origine, const CiblesCoefficientB& cibles, DrapeauxTraitement& drapeaux,
                        Couleur couleurInterface, Messages& messages, QWidget* parent)
{
    QStringList éléments;
    QString erreur;
    if (!LitCoefficientsB(&éléments, &erreur)) {
        messages.information(erreur, IcôneMessage::Critique, QStringLiteral("Vestrane"));
        return false;
    }
    Frm_Calculb sélecteur(éléments, origine, cibles, drapeaux, couleurInterface, parent);
    return sélecteur.exec() == QDialog::Accepted;
}
