#include "editor/ui/frm_tubes_identification.h"

#include "core/ui/genre_fenetre.h"
#include "core/ui/liste_au_clavier.h"
#include "core/ui/saisie_fichier.h"
#include "core/ui/touches_dialogue.h"
#include "editor/ui/twips_fenetres.h"
#include "editor/identification_boucle.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using FenêtresÉditeurUi::enPixels;
using FenêtresÉditeurUi::px;

Frm_TubesIdentification::Frm_TubesIdentification(IdentificationBoucle& boucle, QWidget* parent)
    : QDialog(parent)
    , m_boucle(boucle)
{
    setObjectName(QStringLiteral("Frm_TubesIdentification"));
    setWindowTitle(QStringLiteral(" Identification boucle :"));
    setModal(true);
    DonneGenre(*this, {CadreFenêtre::OutilFixe});

    auto* étiquetteNom = new QLabel(QStringLiteral("Nom :"), this);
    étiquetteNom->setGeometry(enPixels(985, 120, 500, 315));
    m_nom = new QLineEdit(this);
    m_nom->setObjectName(QStringLiteral("Text1_0"));
    m_nom->setGeometry(enPixels(1525, 120, 3100, 315));
    m_nom->setToolTip(QStringLiteral("Saisir le nom de la boucle"));
    RefuseCaractèresHorsFichier(*m_nom, boucle.messages(),
                                {QStringLiteral("le nom de la boucle"), QStringLiteral("le fichier du dessin"),
                                 IdentificationBoucle::Titre()});

    auto* étiquetteTube = new QLabel(QStringLiteral("Tube :"), this);
    étiquetteTube->setGeometry(enPixels(940, 600, 560, 315));
    m_matériau = new QComboBox(this);
    m_matériau->setObjectName(QStringLiteral("Combo1"));
    m_matériau->setGeometry(enPixels(1525, 540, 3100, 315));
    m_matériau->setToolTip(QStringLiteral("Sélectionner la nature du tube"));
    m_matériau->addItems(boucle.matériaux());

    auto* étiquetteDiamètre = new QLabel(QStringLiteral("Diamètre nominal :"), this);
    étiquetteDiamètre->setGeometry(enPixels(100, 1020, 1400, 285));
    m_diamètre = new QLineEdit(this);
    m_diamètre->setObjectName(QStringLiteral("Text1_1"));
    m_diamètre->setGeometry(enPixels(1525, 980, 1575, 285));
    m_diamètre->setReadOnly(true);
    m_diamètre->setCursor(Qt::ArrowCursor);
    m_diamètre->setToolTip(QStringLiteral("Cliquer pour sélectionner le diamètre du tube"));

    m_longueur = new QLabel(this);
    m_longueur->setObjectName(QStringLiteral("Label2"));
    m_longueur->setGeometry(enPixels(3200, 1020, 1400, 195));

    // Ce qui fera refuser la boucle au calcul des boucles, sous le diamètre ; les boutons
    // descendent d'autant.
    m_refus = new QLabel(this);
    m_refus->setObjectName(QStringLiteral("LabelRefus"));
    m_refus->setWordWrap(true);
    m_refus->setTextFormat(Qt::PlainText);
    m_refus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_refus->hide();

    m_valider = new QPushButton(QStringLiteral("Valider la boucle"), this);
    m_valider->setObjectName(QStringLiteral("Command1"));
    m_valider->setAutoDefault(false);
    m_supprimer = new QPushButton(QStringLiteral("Supprimer la boucle"), this);
    m_supprimer->setObjectName(QStringLiteral("Command2"));
    m_supprimer->setAutoDefault(false);

    // Seul un clic sur le diamètre le fait avancer : les clics dans le nom (pour le
    // retaper, le sélectionner) ne touchent qu'au nom.
    m_diamètre->installEventFilter(this);
    connect(m_nom, &QLineEdit::textEdited, this, [this](const QString& texte) { m_boucle.nom = texte; });
    // Les lettres tapées cherchent dans la liste des tubes ; seuls Entrée, Tab ou un clic
    // choisissent (un tube choisi remet le diamètre à « Automatique »).
    ListeAuClavier::Pose(*m_matériau);
    connect(m_matériau, &QComboBox::activated, this, [this](int i) {
        // Le tube déjà choisi, choisi de nouveau, garde son diamètre.
        if (i == m_boucle.matériau)
            return;
        m_boucle.changeMatériau(i);
        montre();
    });
    connect(m_valider, &QPushButton::clicked, this, [this] {
        m_boucle.nom = m_nom->text();
        if (m_boucle.valide())
            accept();
    });
    connect(m_supprimer, &QPushButton::clicked, this, [this] {
        if (m_boucle.supprime())
            accept();
    });
    // Entrée fait « Valider la boucle » (le nom tapé compris) ; sur un bouton, elle l'appuie.
    EntréeFaitValider(*this, *m_valider);
    montre();
}

void Frm_TubesIdentification::montre()
{
    if (m_nom->text() != m_boucle.nom)
        m_nom->setText(m_boucle.nom);
    m_diamètre->setText(m_boucle.diamètre);
    {
        // Le choix montré n'est pas un choix de l'utilisateur.
        const QSignalBlocker bloqueur(m_matériau);
        m_matériau->setCurrentIndex(m_boucle.matériau);
    }
    m_longueur->setText(m_boucle.longueur);
    dispose();
}

void Frm_TubesIdentification::dispose()
{
    // Sans refus, la disposition d'origine ; avec, le texte entier sous le diamètre, aussi
    // haut qu'il lui faut, et les boutons en dessous.
    int hauteur = 0;
    const QRect place = enPixels(100, 1340, 4495, 0);
    if (!m_boucle.refus.isEmpty()) {
        m_refus->setText(m_boucle.refus);
        hauteur = m_refus->heightForWidth(place.width()) + px(60);
        m_refus->setGeometry(place.x(), place.y(), place.width(), hauteur - px(60));
    }
    m_refus->setVisible(!m_boucle.refus.isEmpty());
    m_valider->setGeometry(enPixels(30, 1380, 2300, 375).translated(0, hauteur));
    m_supprimer->setGeometry(enPixels(2400, 1380, 2280, 375).translated(0, hauteur));
    setFixedSize(px(4695), px(1815) + hauteur);
}

bool Frm_TubesIdentification::eventFilter(QObject* objet, QEvent* évènement)
{
    if (objet == m_diamètre && évènement->type() == QEvent::MouseButtonPress) {
        m_boucle.nom = m_nom->text();
        m_boucle.cliqueDiamètre();
        montre();
    }
    return QDialog::eventFilter(objet, évènement);
}
