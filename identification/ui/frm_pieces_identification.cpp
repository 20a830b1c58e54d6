#include "identification/ui/frm_pieces_identification.h"

#include "core/liste_choix.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/boite_verrouillee.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/invite_lisible.h"
#include "core/ui/liste_au_clavier.h"
#include "core/ui/liste_lisible.h"
#include "core/ui/saisie_fichier.h"
#include "core/ui/touches_dialogue.h"
#include "heatloss/ui/twips.h"
#include "heatloss/valeurs_piece.h"
#include "heatloss/champs_piece.h"
#include "heatloss/feuille_piece.h"
#include "identification/edition_piece.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>
#include <vector>

using namespace DéperditionsUi;

namespace {

// Hauteurs de la fenêtre : avec les cadres de la ventilation, du plancher, du plafond et
// des ponts thermiques (pièce sur des murs), ou sans eux.
constexpr int HautBoutonsMurs = 4680;
constexpr int HauteurFrame1 = 2235;
constexpr int HauteurBouton = 375;
// La ligne de rappel des avertissements, au-dessus des boutons : sa hauteur d'une ligne.
constexpr int HauteurRappel = 255;

// La police d'un contrôle réduite jusqu'à ce que son texte tienne dans sa largeur : les
// places sont données pour une police plus étroite que celle du système.
void Ajuste(QWidget* w, const QString& texte, int marge)
{
    QFont police = w->font();
    while (QFontMetrics(police).horizontalAdvance(texte) + marge > w->width() && police.pointSizeF() > 6) {
        police.setPointSizeF(police.pointSizeF() - 0.5);
    }
    w->setFont(police);
}

QLabel* Libellé(const QString& texte, QWidget* parent, const QRect& place, bool droite = true)
{
    auto* l = new QLabel(texte, parent);
    // Un libellé aligné à droite peut s'étendre vers la gauche jusqu'au bord de son cadre.
    QRect r = place;
    if (droite)
        r.setLeft(qMin(r.left(), px(60)));
    l->setGeometry(r);
    if (droite)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Ajuste(l, texte, 2);
    return l;
}

QLineEdit* Boîte(const QString& nom, QWidget* parent, const QRect& place, const QString& bulle = {})
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setAlignment(Qt::AlignRight);
    if (!bulle.isEmpty())
        b->setToolTip(bulle);
    return b;
}

QGroupBox* Cadre(const QString& nom, const QString& titre, QWidget* parent, const QRect& place, bool gras)
{
    auto* c = new QGroupBox(titre, parent);
    c->setObjectName(nom);
    c->setGeometry(place);
    if (gras)
        c->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"));
    return c;
}

// Le texte d'une boîte, repris seulement quand il change : le curseur de la saisie reste ;
// une boîte de nombre en cours de saisie garde ce qu'on y tape.
void Texte(QLineEdit* b, const QString& t)
{
    if (BoîteNombre* n = BoîteNombre::De(b)) {
        n->montre(t);
        return;
    }
    if (b->text() != t)
        b->setText(t);
}

void Entrées(QComboBox* c, const QStringList& entrées, int choix)
{
    QStringList actuelles;
    for (int i = 0; i < c->count(); ++i)
        actuelles << c->itemText(i);
    if (actuelles != entrées) {
        c->clear();
        c->addItems(entrées);
    }
    if (c->currentIndex() != choix)
        c->setCurrentIndex(choix);
}

} // namespace

Frm_PiecesIdentification::Frm_PiecesIdentification(ÉditionPièce& édition, std::function<Couleur()> couleurInterface,
                                                   QWidget* parent)
    : QDialog(parent)
    , m_édition(édition)
    , m_couleurInterface(std::move(couleurInterface))
{
    setObjectName(QStringLiteral("frm_PiecesIdentification"));
    setWindowTitle(QStringLiteral(" Identification du local :"));
    setModal(true);
    // Fenêtre outil fixe, là où le système met les nouvelles fenêtres.
    DonneGenre(*this, {CadreFenêtre::OutilFixe});
    construit();
    relie();
}

Frm_PiecesIdentification::~Frm_PiecesIdentification() = default;

void Frm_PiecesIdentification::construit()
{
    // --- Colonne de gauche : « Local : » ---
    m_frame2 = Cadre(QStringLiteral("Frame2"), QStringLiteral("Local :"), this, enPixels(0, 0, 3375, 4755), true);
    Libellé(QStringLiteral("Nom :"), m_frame2, enPixels(1320, 345, 420, 195));
    m_combo6 = new QComboBox(m_frame2);
    m_combo6->setObjectName(QStringLiteral("Combo6"));
    m_combo6->setEditable(true);
    m_combo6->setInsertPolicy(QComboBox::NoInsert);
    m_combo6->setGeometry(enPixels(1800, 300, 1515, 315));
    m_combo6->setToolTip(QStringLiteral("Nom de la pièce."));
    RefuseCaractèresHorsFichier(*m_combo6, m_édition.messages(),
                                {QStringLiteral("le nom de la pièce"), QStringLiteral("le fichier du dessin"),
                                 MessagesPièce::Titre});
    Libellé(QStringLiteral("Surface (m²) :"), m_frame2, enPixels(600, 720, 1140, 195));
    m_text1[4] = Boîte(QStringLiteral("Text1_4"), m_frame2, enPixels(1800, 660, 1095, 285),
                       QStringLiteral("Surface totale de la pièce en mètres carrés. ") + AideSurfacePièce());
    Libellé(QStringLiteral("Volume (m³) :"), m_frame2, enPixels(600, 1095, 1140, 195));
    m_text1[5] = Boîte(QStringLiteral("Text1_5"), m_frame2, enPixels(1800, 1050, 1095, 285),
                       QStringLiteral("Volume de la pièce en mètres cubes. ") + AideVolumePièce());
    Libellé(QStringLiteral("Température (°C) :"), m_frame2, enPixels(300, 1455, 1440, 195));
    m_text1[6] = Boîte(QStringLiteral("Text1_6"), m_frame2, enPixels(1800, 1410, 1095, 285),
                       QStringLiteral("Température ambiante de la pièce."));
    Libellé(QStringLiteral("Dideveraviva (W) :"), m_frame2, enPixels(300, 1815, 1440, 195));
    m_text1[7] = Boîte(QStringLiteral("Text1_7"), m_frame2, enPixels(1800, 1770, 1095, 285),
                       QStringLiteral("Pertes de chaleur de la pièce."));
    m_command3[1] = new QPushButton(QStringLiteral("…"), m_frame2);
    m_command3[1]->setObjectName(QStringLiteral("Command3_1"));
    m_command3[1]->setGeometry(enPixels(2940, 1710, 350, 350));
    m_command3[1]->setToolTip(QStringLiteral("Pour Estimer les pertes de chaleur."));

    const auto partie = [&](bool plafond) {
        const int haut = plafond ? 3480 : 2160;
        QGroupBox* cadre = Cadre(plafond ? QStringLiteral("Frame6") : QStringLiteral("Frame5"),
                                 plafond ? QStringLiteral("          Plafond     :")
                                         : QStringLiteral("          Plancher     :"),
                                 m_frame2, enPixels(30, haut, 3310, 1155), false);
        // Le numéro de la partie montrée : toujours la première.
        auto* barre = new QScrollBar(Qt::Horizontal, m_frame2);
        barre->setObjectName(plafond ? QStringLiteral("HScroll3") : QStringLiteral("HScroll2"));
        barre->setRange(1, 9);
        barre->setValue(1);
        barre->setEnabled(false);
        barre->setGeometry(enPixels(120, haut - 30, 435, 285));
        // Les dix blancs qui ouvrent le titre du cadre laissent la place de la barre ; dans
        // la police des fenêtres, plus étroite que celle du dessin, ils n'y suffisent plus :
        // le titre part d'assez loin pour que son mot commence après la barre.
        const QFontMetrics mesures(cadre->font());
        const QString blancs(10, u' ');
        const int débutTitre = barre->geometry().right() + 1 + 3 - mesures.horizontalAdvance(blancs) - cadre->x();
        cadre->setStyleSheet(
            QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: %1px; }").arg(débutTitre));
        // Le numéro se lit dans le titre du cadre, dans les blancs entre le mot et les
        // deux-points, sans cacher ceux-ci.
        const QString titre = blancs + (plafond ? QStringLiteral("Plafond ") : QStringLiteral("Plancher "));
        auto* numéro = new QLineEdit(QStringLiteral("1"), m_frame2);
        numéro->setObjectName(plafond ? QStringLiteral("Text9") : QStringLiteral("Text6"));
        numéro->setEnabled(false);
        numéro->setFrame(false);
        numéro->setReadOnly(true);
        numéro->setGeometry(enPixels(1200, haut, 200, 230));
        numéro->setGeometry(cadre->x() + débutTitre + mesures.horizontalAdvance(titre), numéro->y(),
                            mesures.horizontalAdvance(QStringLiteral("    ")), numéro->height());
        // Inactif, il s'écrit pourtant dans l'encre du titre dont il fait partie : le gris
        // pâle d'une boîte inactive ne se lirait pas.
        QPalette encre = numéro->palette();
        encre.setColor(QPalette::Disabled, QPalette::Text, cadre->palette().color(QPalette::Active, QPalette::WindowText));
        numéro->setPalette(encre);
        numéro->raise();
        m_numérosParties << barre << numéro;
        const int i = plafond ? 1 : 0;
        // Les types de plancher et de plafond de la bibliothèque livrée sont bien plus longs
        // que la liste : leur début et leur U se lisent, la désignation coupée entre eux.
        auto* liste = new ListeLisible(cadre);
        liste->fixeFinGardée(QStringLiteral(", ("));
        m_combo3[i] = liste;
        m_combo3[i]->setObjectName(plafond ? QStringLiteral("Combo3_1") : QStringLiteral("Combo3_0"));
        m_combo3[i]->setGeometry(enPixels(30, 240, 3260, 315));
        Libellé(QStringLiteral("Surface (m²) : "), cadre, enPixels(180, 600, 1100, 195), false);
        Libellé(QStringLiteral("Coefficient Tau :"), cadre, enPixels(1980, 600, 1170, 195), false);
        auto* métré = new QPushButton(QStringLiteral("Métré"), cadre);
        métré->setObjectName(plafond ? QStringLiteral("Command7") : QStringLiteral("Command6"));
        métré->setEnabled(false);
        métré->setGeometry(enPixels(60, 830, 615, 280));
        // La surface est celle de la pièce, que les pertes prennent : elle se lit, ne se tape
        // pas, et son aide dit d'où elle vient.
        QLineEdit* surface = Boîte(plafond ? QStringLiteral("Text8") : QStringLiteral("Text7"), cadre,
                                   enPixels(780, 830, 975, 285),
                                   (plafond ? QStringLiteral("Surface du plafond, celle de la pièce. ")
                                            : QStringLiteral("Surface du plancher, celle de la pièce. "))
                                       + AideSurfacePièce());
        auto* choix = new QPushButton(QStringLiteral("Choix"), cadre);
        choix->setObjectName(plafond ? QStringLiteral("Command5") : QStringLiteral("Command4"));
        choix->setGeometry(enPixels(1780, 830, 615, 280));
        QLineEdit* tau = Boîte(plafond ? QStringLiteral("Text3") : QStringLiteral("Text2"), cadre,
                               enPixels(2460, 830, 735, 285));
        (plafond ? m_frame6 : m_frame5) = cadre;
        (plafond ? m_text8 : m_text7) = surface;
        (plafond ? m_command5 : m_command4) = choix;
        (plafond ? m_text3 : m_text2) = tau;
    };
    partie(false);
    partie(true);

    // --- Colonne de droite : « Plancher chauffant : » ---
    m_frame1 = Cadre(QStringLiteral("Frame1"), QStringLiteral("Plancher chauffant :"), this,
                     enPixels(3420, 0, 3375, HauteurFrame1), true);
    // Les planchers livrés sont plus longs que la liste : chacun se lit par son début et sa
    // fin, autrement que les autres.
    m_combo1 = new ListeLisible(m_frame1);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setGeometry(enPixels(60, 300, 2880, 315));
    m_command3[2] = new QPushButton(QStringLiteral("+"), m_frame1);
    m_command3[2]->setObjectName(QStringLiteral("Command3_2"));
    m_command3[2]->setGeometry(enPixels(2940, 250, 350, 350));
    m_command3[2]->setToolTip(QStringLiteral("Pour créer un type de plancher."));
    m_label1_2 = Libellé(QStringLiteral("Côté d'alignement : "), m_frame1, enPixels(375, 720, 1695, 195));
    m_label1_2->setObjectName(QStringLiteral("Label1_2"));
    m_hscroll1 = new QScrollBar(Qt::Horizontal, m_frame1);
    m_hscroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hscroll1->setGeometry(enPixels(2085, 660, 830, 285));
    QLabel* distance = Libellé(QStringLiteral("Distance tube paroi (m)  : "), m_frame1, enPixels(255, 1095, 1815, 195));
    m_text1[2] = Boîte(QStringLiteral("Text1_2"), m_frame1, enPixels(2100, 1050, 830, 285),
                       QStringLiteral("Distance tube paroi, en mètre."));
    QLabel* pas = Libellé(QStringLiteral("Pas de la grille (m) : "), m_frame1, enPixels(360, 1455, 1710, 195));
    m_text1[1] = Boîte(QStringLiteral("Text1_1"), m_frame1, enPixels(2100, 1410, 830, 285),
                       QStringLiteral("Pas de pose des tubes en mètre."));
    QLabel* chauffante =
        Libellé(QStringLiteral("Surface chauffante (m²) : "), m_frame1, enPixels(255, 1815, 1815, 195));
    m_text1[3] = Boîte(QStringLiteral("Text1_3"), m_frame1, enPixels(2100, 1770, 830, 285),
                       QStringLiteral("Surface chauffante en mètres carrés, celle de la pièce. ") + AideSurfacePièce());
    m_plancherChauffant = {m_combo1, m_command3[2], m_label1_2, m_hscroll1, distance, m_text1[2],
                           pas,      m_text1[1],    chauffante, m_text1[3]};
    // « Pour mesurer la surface. » : jamais montré.
    m_command3[0] = new QPushButton(m_frame1);
    m_command3[0]->setObjectName(QStringLiteral("Command3_0"));
    m_command3[0]->hide();

    // Le nom tel que l'enregistrement le garde : la boîte cachée sous la liste des noms.
    m_text1[0] = Boîte(QStringLiteral("Text1_0"), m_frame2, enPixels(1800, 300, 1095, 285),
                       QStringLiteral("Nom de la pièce."));
    m_text1[0]->hide();

    // --- « Ventilation : » ---
    m_frame4 = Cadre(QStringLiteral("Frame4"), QStringLiteral("Ventilation :"), this, enPixels(3420, 2280, 3375, 1575),
                     true);
    m_combo4 = new QComboBox(m_frame4);
    m_combo4->setObjectName(QStringLiteral("Combo4"));
    m_combo4->setGeometry(enPixels(60, 240, 3255, 315));
    m_combo5 = new QComboBox(m_frame4);
    m_combo5->setObjectName(QStringLiteral("Combo5"));
    m_combo5->setGeometry(enPixels(60, 660, 3255, 315));
    Libellé(QStringLiteral("Total d'air renouvelé (m³/h) :"), m_frame4, enPixels(0, 1140, 2055, 195));
    m_text4 = Boîte(QStringLiteral("Text4"), m_frame4, enPixels(2100, 1080, 1155, 285));

    // --- « Ponts thermiques : » ---
    m_frame7 = Cadre(QStringLiteral("Frame7"), QStringLiteral("Ponts thermiques :"), this,
                     enPixels(3420, 3960, 3375, 675), true);
    Libellé(QStringLiteral("Taux de ponts thermiques (%) :"), m_frame7, enPixels(180, 300, 2475, 195), false);
    m_text5 = Boîte(QStringLiteral("Text5"), m_frame7, enPixels(2760, 240, 495, 285));

    // --- Boutons du bas ---
    const auto bouton = [&](const QString& nom, const QString& texte, int gauche, int largeur) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        b->setGeometry(enPixels(gauche, 4800, largeur, HauteurBouton));
        b->setAutoDefault(false);
        Ajuste(b, texte, px(150));
        return b;
    };
    m_rappel = new QLabel(this);
    m_rappel->setObjectName(QStringLiteral("LigneRappel"));
    m_rappel->setStyleSheet(QStringLiteral("color: #9c0006;"));
    m_rappel->setWordWrap(true);
    m_rappel->hide();
    m_command1 = bouton(QStringLiteral("Command1"), QStringLiteral("Valider"), 60, 2065);
    // « Bibliothèque générale U » n'a pas d'action ici (la bibliothèque s'ouvre du dialogue
    // des parois et de la barre d'outils) : jamais montré, pour ne rien promettre.
    m_command9 = bouton(QStringLiteral("Command9"), QStringLiteral("Bibliothèque générale U"), 2190, 2065);
    m_command9->hide();
    m_command2 = bouton(QStringLiteral("Command2"), QStringLiteral("Supprimer la surface"), 4320, 1935);
    m_command2->setToolTip(QStringLiteral("Pour supprimer la surface sélectionnée."));
    // Le petit bouton à image en bas à droite n'a aucune action : jamais montré, pour qu'on
    // ne voie pas un bouton muet qui ne dit ni ne fait rien.
    m_command8 = bouton(QStringLiteral("Command8"), QString(), 6360, 375);
    m_command8->hide();
    setTabOrder(m_command1, m_command2);

    // L'avis de la température, sous sa boîte, sur la largeur du cadre ; ce qui est plus bas
    // dans le cadre descend quand il se montre.
    m_avisTempérature = new QLabel(m_frame2);
    m_avisTempérature->setObjectName(QStringLiteral("AvisTemperature"));
    m_avisTempérature->setStyleSheet(QStringLiteral("color: #9c0006;"));
    m_avisTempérature->setWordWrap(true);
    m_avisTempérature->hide();
    m_noteSurface = new QLabel(m_frame2);
    m_noteSurface->setObjectName(QStringLiteral("NoteSurface"));
    m_noteSurface->setWordWrap(true);
    m_noteSurface->hide();
    const int basTempérature = m_text1[6]->geometry().bottom();
    const int basVolume = m_text1[5]->geometry().bottom();
    for (QWidget* w : m_frame2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == m_avisTempérature || w == m_noteSurface)
            continue;
        if (w->y() > basTempérature)
            m_sousLaTempérature.append({w, w->y()});
        else if (w->y() > basVolume)
            m_sousLeVolume.append({w, w->y()});
    }

    for (QLineEdit* b : {m_text1[3], m_text1[4], m_text1[5], m_text7, m_text8})
        b->setReadOnly(true);
    // Aucun bouton par défaut : Entrée sur un bouton qui a le focus l'appuie, comme Espace ;
    // ailleurs, elle fait « Valider » (une boîte de nombre termine d'abord ce qui y est tapé).
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    EntréeFaitValider(*this, *m_command1);
    setFixedSize(px(6825), px(HautBoutonsMurs + HauteurBouton + 120));
}

void Frm_PiecesIdentification::relie()
{
    // Les lettres tapées cherchent dans une liste ; seuls Entrée, Tab ou un clic choisissent.
    // La liste des noms aussi : ses flèches l'ouvrent sans rien choisir, sa boîte garde ce
    // qu'on y tape.
    for (QComboBox* liste : {m_combo6, m_combo3[0], m_combo3[1], m_combo4, m_combo5, m_combo1})
        ListeAuClavier::Pose(*liste);
    connect(m_combo6, &QComboBox::editTextChanged, this, [this](const QString& t) {
        après([&] { m_édition.tapeNom(t); });
    });
    connect(m_combo6, &QComboBox::activated, this, [this](int i) { après([&] { m_édition.choisitTypePièce(i); }); });
    connect(m_combo3[0], &QComboBox::activated, this, [this](int i) { après([&] { m_édition.choisitPlancher(i); }); });
    connect(m_combo3[1], &QComboBox::activated, this, [this](int i) { après([&] { m_édition.choisitPlafond(i); }); });
    connect(m_combo4, &QComboBox::activated, this, [this](int i) { après([&] { m_édition.choisitPerméabilité(i); }); });
    connect(m_combo5, &QComboBox::activated, this, [this](int i) { après([&] { m_édition.choisitVentilation(i); }); });
    connect(m_combo1, &QComboBox::activated, this, [this](int i) { après([&] { m_édition.choisitTypePlancher(i); }); });
    // Le nom se suit à chaque frappe ; Entrée dans une boîte met aussi le pas dans la ligne
    // « Pas grille (m) » des propriétés.
    connect(m_text1[0], &QLineEdit::textEdited, this, [this](const QString& t) { boîteChangée(0, t); });
    for (int i = 0; i < 8; ++i)
        connect(m_text1[i], &QLineEdit::returnPressed, this,
                [this, i] { après([&] { m_édition.entrée(BoîtePièce(i)); }); });
    connect(m_combo6->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { après([&] { m_édition.entrée(BoîtePièce::Nom); }); });
    // Les nombres : chaque texte qui se lit est gardé et recalculé pendant la frappe ; à la
    // fin de la saisie, un texte refusé est dit, la boîte reprend la valeur gardée.
    const auto nombre = [this](QLineEdit* boîte, const ChampNombre& champ, std::function<QString()> gardée,
                               std::function<void(const QString&)> frappe,
                               std::function<void(const QString&)> validée = {}) {
        auto* b = new BoîteNombre(*boîte, champ, m_édition.messages(), MessagesPièce::Titre);
        b->gardée = std::move(gardée);
        if (frappe)
            b->frappe = [this, frappe](const QString& t) { après([&] { frappe(t); }); };
        if (validée)
            b->validée = [this, validée](const QString& t) { après([&] { validée(t); }); };
    };
    ÉditionPièce& é = m_édition;
    nombre(m_text1[1], ChampsPièce::PasPose(), [&é] { return é.valeurs().pasPose; }, {}, [&é](const QString& t) {
        é.changeBoîte(BoîtePièce::Pas, t);
        é.entrée(BoîtePièce::Pas);
    });
    nombre(m_text1[2], ChampsPièce::DistanceTube(), [&é] { return é.état().distanceCôté; },
           [&é](const QString& t) { é.changeBoîte(BoîtePièce::Distance, t); },
           [&é](const QString& t) {
               é.changeBoîte(BoîtePièce::Distance, t);
               é.entrée(BoîtePièce::Distance);
           });
    nombre(m_text1[6], ChampsPièce::Température(), [&é] { return é.valeurs().température; },
           [&é](const QString& t) { é.changeBoîte(BoîtePièce::Température, t); },
           [&é](const QString& t) { é.valideTempérature(t); });
    nombre(m_text1[7], ChampsPièce::Pertes(), [&é] { return é.valeurs().pertes; },
           [&é](const QString& t) { é.changeBoîte(BoîtePièce::Pertes, t); });
    nombre(m_text2, ChampsPièce::TauPlancher(), [&é] { return é.valeurs().tauPlancher; },
           [&é](const QString& t) { é.changeTauPlancher(t); });
    nombre(m_text3, ChampsPièce::TauPlafond(), [&é] { return é.valeurs().tauPlafond; },
           [&é](const QString& t) { é.changeTauPlafond(t); });
    // Le Tau que la nature du plancher ou du plafond fixe ne se tape pas : ce qu'on y tape est
    // refusé par un message qui dit pourquoi et quoi choisir à la place.
    new BoîteVerrouillée(*m_text2, é.messages(), MessagesPièce::Titre, [&é] { return é.refusTauFixé(false); });
    new BoîteVerrouillée(*m_text3, é.messages(), MessagesPièce::Titre, [&é] { return é.refusTauFixé(true); });
    nombre(m_text4, ChampsPièce::DébitAir(), [&é] { return é.valeurs().débitAir; },
           [&é](const QString& t) { é.changeDébitAir(t); });
    // Les valeurs montrées qui ne se tapent pas (le débit d'une ventilation qui n'est pas en
    // saisie manuelle, la perte d'une pièce sur des murs, les surfaces et le volume) : ce
    // qu'on y tape est refusé par un message qui dit pourquoi et quoi faire à la place.
    const std::pair<QLineEdit*, ValeurMontrée> montrées[] = {
        {m_text4, ValeurMontrée::DébitAir},           {m_text1[7], ValeurMontrée::Pertes},
        {m_text1[3], ValeurMontrée::SurfaceChauffante}, {m_text1[4], ValeurMontrée::Surface},
        {m_text1[5], ValeurMontrée::Volume},          {m_text7, ValeurMontrée::SurfacePlancher},
        {m_text8, ValeurMontrée::SurfacePlafond},
    };
    for (const auto& montrée : montrées) {
        const ValeurMontrée valeur = montrée.second;
        new BoîteVerrouillée(*montrée.first, é.messages(), MessagesPièce::Titre,
                             [&é, valeur] { return é.refusValeurMontrée(valeur); });
    }
    nombre(m_text5, ChampsPièce::Ponts(), [&é] { return é.valeurs().pourcentagePonts; },
           [&é](const QString& t) { é.changePonts(t); });
    connect(m_hscroll1, &QScrollBar::valueChanged, this, [this](int v) {
        après([&] { m_édition.changeCôtéAlignement(v); });
    });
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(m_command2, &QPushButton::clicked, this, [this] {
        if (m_édition.supprime())
            accept();
    });
    connect(m_command3[1], &QPushButton::clicked, this,
            [this] { sousFenêtre([&] { m_édition.ouvreDéperditions(); }); });
    connect(m_command3[2], &QPushButton::clicked, this,
            [this] { sousFenêtre([&] { m_édition.ouvreTypesPlancher(); }); });
    connect(m_command4, &QPushButton::clicked, this,
            [this] { sousFenêtre([&] { m_édition.choisitCoefficientB(false); }); });
    connect(m_command5, &QPushButton::clicked, this,
            [this] { sousFenêtre([&] { m_édition.choisitCoefficientB(true); }); });
}

void Frm_PiecesIdentification::après(const std::function<void()>& geste)
{
    geste();
    rafraîchit();
}

void Frm_PiecesIdentification::sousFenêtre(const std::function<void()>& ouvre)
{
    // Une saisie en cours se termine avant que la fenêtre s'ouvre : le nombre tapé compte
    // et reste au retour ; un nombre refusé garde le dialogue, sans rien ouvrir.
    if (!BoîteNombre::TermineToutes(*this)) {
        rafraîchit();
        return;
    }
    après(ouvre);
    // La fenêtre fermée, le dialogue redevient la fenêtre active : ce qui est tapé ensuite
    // lui va.
    RendLaMain(*this);
}

void Frm_PiecesIdentification::boîteChangée(int indice, const QString& texte)
{
    après([&] { m_édition.changeBoîte(BoîtePièce(indice), texte); });
}

void Frm_PiecesIdentification::colore(QLineEdit* boîte, bool verrouillée)
{
    boîte->setReadOnly(verrouillée);
    QPalette p = boîte->palette();
    p.setColor(QPalette::Base, verrouillée ? CouleurQt(m_couleurInterface ? m_couleurInterface() : Couleur(0xFFFFFF))
                                           : QColor(Qt::white));
    boîte->setPalette(p);
}

void Frm_PiecesIdentification::rafraîchit()
{
    const ÉtatPièce& é = m_édition.état();
    const ValeursPièce& v = m_édition.valeurs();
    // Seuls les contrôles dont les gestionnaires sont branchés se taisent pendant qu'ils
    // reprennent l'état : les modèles et les vues des listes, eux, doivent suivre leurs
    // entrées, sans quoi une liste s'ouvre sans place pour elles.
    QList<QObject*> contrôles = {m_combo6, m_combo6->lineEdit(), m_combo3[0], m_combo3[1], m_combo1, m_combo4,
                                 m_combo5, m_text2, m_text3, m_text4, m_text5, m_text7, m_text8, m_hscroll1};
    for (QLineEdit* b : m_text1)
        contrôles.append(b);
    std::vector<QSignalBlocker> bloqueurs;
    bloqueurs.reserve(contrôles.size());
    for (QObject* o : contrôles)
        bloqueurs.emplace_back(o);

    // Le nom : la liste des types de pièce, et le nom de la pièce dans sa boîte.
    const QStringList types = m_édition.typesPièce();
    QStringList actuels;
    for (int i = 0; i < m_combo6->count(); ++i)
        actuels << m_combo6->itemText(i);
    if (actuels != types) {
        m_combo6->clear();
        m_combo6->addItems(types);
    }
    // L'entrée choisie est celle du nom montré (aucune pour un nom tapé) : la liste s'ouvre
    // là. Le nom qu'on tape garde sa place du curseur, où que la frappe soit.
    QLineEdit* boîteNom = m_combo6->lineEdit();
    const QString nomAvant = boîteNom->text();
    const int curseur = boîteNom->cursorPosition();
    const int type = int(m_combo6->findText(é.nom));
    if (m_combo6->currentIndex() != type)
        m_combo6->setCurrentIndex(type);
    if (m_combo6->currentText() != é.nom)
        m_combo6->setEditText(é.nom);
    if (boîteNom->text() == nomAvant && boîteNom->cursorPosition() != curseur)
        boîteNom->setCursorPosition(curseur);
    Texte(m_text1[0], é.nom);
    Texte(m_text1[1], v.pasPose);
    Texte(m_text1[2], é.distanceCôté);
    Texte(m_text1[3], é.surfaceChauffante);
    Texte(m_text1[4], v.surface);
    Texte(m_text1[5], v.volume);
    Texte(m_text1[6], v.température);
    Texte(m_text1[7], v.pertes);
    Entrées(m_combo3[0], m_édition.entréesPlancher(), é.plancher);
    Entrées(m_combo3[1], m_édition.entréesPlafond(), é.plafond);
    // Un plancher ou un plafond que la pièce n'a pas, ou que la liste du projet n'a pas : la
    // liste le dit, là où on le cherche, et sa bulle dit ce qui en suit.
    for (const bool plafond : {false, true}) {
        QComboBox* liste = m_combo3[plafond ? 1 : 0];
        liste->setPlaceholderText(m_édition.inviteCatégorie(plafond));
        const QString bulle = m_édition.bulleCatégorie(plafond);
        if (liste->toolTip() != bulle)
            liste->setToolTip(bulle);
    }
    Texte(m_text2, v.tauPlancher);
    Texte(m_text3, v.tauPlafond);
    Texte(m_text7, é.surfacePlancher);
    Texte(m_text8, é.surfacePlafond);
    const ListeChoix typesPlancher = m_édition.typesPlancher();
    Entrées(m_combo1, typesPlancher.entrées, typesPlancher.sélection);
    // Une pièce sans type de plancher chauffant n'en montre aucun, et la liste le dit.
    m_combo1->setPlaceholderText(m_édition.inviteTypePlancher());
    m_combo1->setToolTip(typesPlancher.sélection < 0 ? m_édition.bulleSansTypePlancher() : é.bulleTypePlancher);
    // Le type que la pièce garde, au bout de la liste, dit pourquoi il est là.
    for (int i = 0; i < m_combo1->count(); ++i) {
        const bool gardé = !é.typePlancherGardé.isEmpty() && i == m_combo1->count() - 1;
        m_combo1->setItemData(i,
                              gardé ? QVariant(QStringLiteral("Plancher de la pièce, qui n'est plus coché dans la "
                                                              "bibliothèque des planchers : le calcul des boucles "
                                                              "ne le trouvera pas."))
                                    : QVariant(),
                              Qt::ToolTipRole);
    }
    Entrées(m_combo4, m_édition.perméabilités().entrées, m_édition.perméabilités().sélection);
    Entrées(m_combo5, m_édition.ventilations().entrées, m_édition.ventilations().sélection);
    Texte(m_text4, v.débitAir);
    Texte(m_text5, v.pourcentagePonts);
    m_hscroll1->setRange(1, qMax(1, é.nombreCôtés));
    m_hscroll1->setValue(é.côtéAlignement);
    if (m_label1_2->text() != é.libelléCôté) {
        m_label1_2->setText(é.libelléCôté);
        Ajuste(m_label1_2, é.libelléCôté, 2);
    }

    // Verrous : Tau fixé par la nature, débit tapé, perte tapée dans une pièce sans mur.
    colore(m_text2, é.tauPlancherVerrouillé);
    m_command4->setEnabled(!é.tauPlancherVerrouillé);
    colore(m_text3, é.tauPlafondVerrouillé);
    m_command5->setEnabled(!é.tauPlafondVerrouillé);
    colore(m_text4, !é.débitSaisi);
    // Un Tau fixé, un débit que la ventilation donne, disent pourquoi dans leur bulle : la
    // première ligne de leur refus (aucune bulle quand la boîte prend ce qu'on tape).
    const auto bulleDuRefus = [](QLineEdit* boîte, const QString& refus) {
        const QString bulle = refus.section(QStringLiteral("\r\n"), 0, 0);
        if (!(BoîteNombre::De(boîte) && BoîteNombre::De(boîte)->enSaisie()) && boîte->toolTip() != bulle)
            boîte->setToolTip(bulle);
    };
    bulleDuRefus(m_text2, m_édition.refusTauFixé(false));
    bulleDuRefus(m_text3, m_édition.refusTauFixé(true));
    bulleDuRefus(m_text4, m_édition.refusValeurMontrée(ValeurMontrée::DébitAir));
    for (QLineEdit* b : {m_text1[3], m_text1[4], m_text1[5], m_text7, m_text8})
        colore(b, true);
    colore(m_text1[7], é.avecMurs);
    // Une pièce sur des murs sans site choisi : pas de perte, la boîte dit pourquoi. Une
    // pièce sur aucun mur : la perte se tape, et la boîte dit la règle que « Valider »
    // applique, dans les mots de son refus.
    const bool sansSite = é.avecMurs && !m_édition.siteChoisi();
    m_text1[7]->setPlaceholderText(sansSite ? QStringLiteral("sans site") : QString());
    RendInviteLisible(*m_text1[7]); // sur le fond de la boîte, verrouillée ou non
    m_text1[7]->setToolTip(sansSite ? QStringLiteral("Pertes de chaleur de la pièce : aucune n'est calculée tant que le "
                                                     "site de l'étude n'est pas choisi (clic droit sur la grille des "
                                                     "propriétés, « Site de l'étude… »).")
                           : é.avecMurs ? m_édition.refusValeurMontrée(ValeurMontrée::Pertes)
                                              .section(QStringLiteral("\r\n"), 0, 0)
                                        : QStringLiteral("Pertes de chaleur de la pièce, à taper : elle n'est sur aucun "
                                                         "mur. ")
                                              + ChampsPièce::Pertes().accepte());
    for (QWidget* w : m_plancherChauffant)
        w->setEnabled(é.plancherChauffant);
    m_frame1->setEnabled(é.plancherChauffant);

    // Disposition : une pièce sans mur n'a ni ventilation, ni plancher, ni plafond, ni ponts.
    for (QWidget* w : {static_cast<QWidget*>(m_frame4), static_cast<QWidget*>(m_frame5),
                       static_cast<QWidget*>(m_frame6), static_cast<QWidget*>(m_frame7)})
        w->setVisible(é.avecMurs);
    m_command3[1]->setVisible(é.avecMurs);
    for (QWidget* w : m_numérosParties)
        w->setVisible(é.avecMurs);
    // La surface et le volume que la feuille compte, quand ce ne sont pas ceux des boîtes,
    // dits sous le volume ; la température et ce qui la suit descendent.
    const int largeurNote = m_frame2->width() - 2 * px(60);
    const QString note = m_édition.noteSurface();
    int décalage = 0;
    m_noteSurface->setVisible(!note.isEmpty());
    if (!note.isEmpty()) {
        m_noteSurface->setText(note);
        const int hauteur = m_noteSurface->heightForWidth(largeurNote);
        m_noteSurface->setGeometry(px(60), m_text1[5]->geometry().bottom() + 1 + px(30), largeurNote, hauteur);
        décalage = hauteur + px(30);
    }
    for (const auto& [w, y] : m_sousLeVolume)
        w->move(w->x(), y + décalage);
    // La température qu'un nom choisi vient de remplacer, dite sous sa boîte.
    const QString avis = m_édition.avisTempérature();
    m_avisTempérature->setVisible(!avis.isEmpty());
    if (!avis.isEmpty()) {
        m_avisTempérature->setText(avis);
        const QRect boîteTempérature = m_text1[6]->geometry();
        const int largeur = m_frame2->width() - 2 * px(60);
        const int hauteur = m_avisTempérature->heightForWidth(largeur);
        m_avisTempérature->setGeometry(px(60), boîteTempérature.bottom() + 1 + px(30), largeur, hauteur);
        décalage += hauteur + px(30);
    }
    for (const auto& [w, y] : m_sousLaTempérature)
        w->move(w->x(), y + décalage);
    const int hautRappel = é.avecMurs ? HautBoutonsMurs : HauteurFrame1 + 100;
    m_frame2->setFixedHeight(px(é.avecMurs ? 4635 : HauteurFrame1) + décalage);
    // Ce qui ne compte pas dans les pertes, rappelé sans arrêter la personne : la première
    // phrase du premier avertissement, entière, sur autant de lignes qu'il lui en faut ;
    // tout le texte dans sa bulle. Les boutons descendent sous elle.
    const QString rappel = m_édition.rappel();
    int hautBoutons = px(hautRappel) + décalage;
    m_rappel->setVisible(!rappel.isEmpty());
    if (!rappel.isEmpty()) {
        m_rappel->setText(rappel);
        m_rappel->setToolTip(m_édition.avertissements().join(QStringLiteral("\n\n")));
        const QRect place = enPixels(60, hautRappel, 6705, HauteurRappel).translated(0, décalage);
        const int hauteur = std::max(place.height(), m_rappel->heightForWidth(place.width()));
        m_rappel->setGeometry(place.x(), place.y(), place.width(), hauteur);
        hautBoutons += hauteur + px(45);
    }
    for (QPushButton* b : {m_command1, m_command9, m_command2, m_command8})
        b->move(b->x(), hautBoutons);
    setFixedSize(px(6825), hautBoutons + px(HauteurBouton + 120));
}

void Frm_PiecesIdentification::montre()
{
    if (!m_édition.commence())
        return;
    rafraîchit();
    // Le clavier commence au nom de la pièce, le focus montré, et non sur le contrôle
    // laissé à la fermeture d'avant.
    FocusDOuverture(*m_combo6);
    exec();
}

bool Frm_PiecesIdentification::Command1_Click()
{
    // Un nombre tapé sans Entrée compte ; un nombre refusé garde le dialogue ouvert.
    if (!BoîteNombre::TermineToutes(*this)) {
        rafraîchit();
        return false;
    }
    const IssueValidation issue = m_édition.valide(true);
    rafraîchit();
    if (issue == IssueValidation::Refusée) {
        if (m_édition.dernierRefus() == RefusValidation::TypePlancher)
            m_combo1->setFocus();
        else if (m_édition.dernierRefus() == RefusValidation::Pertes)
            m_text1[7]->setFocus();
        else if (QLineEdit* b = boîteDuChamp(m_édition.champRefusé()))
            b->setFocus();
        return false;
    }
    m_fermeture = true;
    accept();
    m_fermeture = false;
    return true;
}

QLineEdit* Frm_PiecesIdentification::boîteDuChamp(const QString& champ) const
{
    if (champ.isEmpty())
        return nullptr;
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (const BoîteNombre* n = BoîteNombre::De(b); n && n->champ().nom == champ)
            return b;
    return nullptr;
}

bool Frm_PiecesIdentification::ferme()
{
    // Ce qui est en train d'être tapé est abandonné, puis tout ce qui a changé depuis la
    // montrée du dialogue est défait.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (BoîteNombre* n = BoîteNombre::De(b); n && n->enSaisie())
            n->abandonne();
    m_édition.ferme();
    rafraîchit();
    m_fermeture = true;
    QDialog::reject();
    m_fermeture = false;
    return true;
}

void Frm_PiecesIdentification::closeEvent(QCloseEvent* e)
{
    if (m_fermeture || ferme()) {
        e->accept();
        return;
    }
    e->ignore();
}

void Frm_PiecesIdentification::reject()
{
    // Échap : comme la case de fermeture, il annule.
    if (m_fermeture) {
        QDialog::reject();
        return;
    }
    ferme();
}
