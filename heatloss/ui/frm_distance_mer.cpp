#include "heatloss/ui/frm_distance_mer.h"

#include "core/messages.h"
#include "core/saisie_nombre.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/titre_fenetre.h"
#include "heatloss/champs_site.h"
#include "heatloss/ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace DéperditionsUi;

Frm_DistanceMer::Frm_DistanceMer(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("Frm_DistanceMer"));
    setWindowTitle(QStringLiteral(" Vestrane : Distance de la mer."));
    setModal(true);
    setFixedSize(px(4740), px(1155));
    DonneGenre(*this, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréeChaqueFois});

    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(enPixels(3480, 210, 615, 285));

    // Libellé aligné à droite, qui finit devant la boîte.
    m_label1 = new QLabel(QStringLiteral("Distance de la mer, à vol d'oiseau (km) : "), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label1->setGeometry(0, m_text1->y(), m_text1->x(), m_text1->height());
    m_label1->setBuddy(m_text1);

    m_command1 = new QPushButton(QStringLiteral("OK"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(enPixels(2055, 720, 975, 375));

    // Le libellé est dans une police plus large que celle pour laquelle la place est
    // donnée : quand il n'y tient pas, tout se décale vers la droite et le dialogue
    // s'élargit d'autant.
    const int manque = m_label1->fontMetrics().horizontalAdvance(m_label1->text()) + px(120) - m_text1->x();
    if (manque > 0) {
        for (QWidget* w : {static_cast<QWidget*>(m_text1), static_cast<QWidget*>(m_command1)})
            w->move(w->x() + manque, w->y());
        m_label1->setGeometry(0, m_text1->y(), m_text1->x(), m_text1->height());
        setFixedSize(width() + manque, height());
    }
    // La barre de titre écrit le titre entier : le dialogue s'élargit jusqu'à lui, et ce
    // qu'il gagne se partage des deux côtés de la ligne et du bouton.
    if (const int titre = LargeurTitreEntier(*this) - width(); titre > 0) {
        for (QWidget* w : {static_cast<QWidget*>(m_text1), static_cast<QWidget*>(m_command1)})
            w->move(w->x() + titre / 2, w->y());
        m_label1->setGeometry(0, m_text1->y(), m_text1->x(), m_text1->height());
        setFixedSize(width() + titre, height());
    }
    // Entrée dans la boîte vaut « OK », une seule fois : le bouton n'est pas celui que
    // le dialogue presse de lui-même.
    m_command1->setAutoDefault(false);
    m_command1->setDefault(false);

    connect(m_command1, &QPushButton::clicked, this, &Frm_DistanceMer::Command1_Click);
    connect(m_text1, &QLineEdit::returnPressed, this, &Frm_DistanceMer::Command1_Click);
    m_text1->setFocus();
}

QString Frm_DistanceMer::distance() const
{
    return SaisieNormalisée(m_text1->text());
}

void Frm_DistanceMer::Command1_Click()
{
    // Une boîte vide, ou qui ne tient que des blancs, ne dit aucune distance.
    if (m_text1->text().trimmed().isEmpty()) {
        m_messages.affiche(QStringLiteral("La distance doit être précisée !"), BoutonsMessage::Ok,
                           IcôneMessage::Critique, QStringLiteral("Vestrane"));
        return;
    }
    // Une distance qui n'en est pas une est refusée : le dialogue reste ouvert sur elle.
    const SaisieLue lue = LitSaisie(ChampsSite::DistanceMer(), m_text1->text());
    if (!lue.acceptée()) {
        m_messages.affiche(lue.refus, BoutonsMessage::Ok, IcôneMessage::Exclamation, QStringLiteral("Vestrane"));
        m_text1->setFocus();
        m_text1->selectAll();
        return;
    }
    accept();
}

std::optional<QString> Frm_DistanceMer::demande(Messages& messages, QWidget* parent)
{
    Frm_DistanceMer dialogue(messages, parent);
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogue.distance();
}
