/*
 * Builds the scale window and passes its two actions to callbacks given at construction.
 * Validation sends both texts out by reference and shows whatever comes back. The Terminer button,
 * the close box and Escape all end in closeEvent, which runs the finishing callback. The flag
 * m_fermée, set once closing begins, keeps that callback from running twice and lets the owner
 * close the window without it.
 */
#include "editor/ui/frm_dessin_echelle.h"

#include "core/ui/boite_nombre.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/touches_dialogue.h"
#include "editor/champs_echelle.h"
#include "editor/ui/twips_fenetres.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using FenêtresÉditeurUi::enPixels;
using FenêtresÉditeurUi::px;

namespace {

// Base is the palette role that text fields paint their background with, so the change leaves the
// text and frame colours alone.
void Fond(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, couleur);
    w->setPalette(p);
}

} // namespace

Frm_DessinEchelle::Frm_DessinEchelle(std::function<void(QString&, QString&)> valide, std::function<void()> termine,
                                     QColor couleurInterface, QWidget* parent, Messages* messages)
    : QDialog(parent)
    , m_valide(std::move(valide))
    , m_termine(std::move(termine))
{
    setObjectName(QStringLiteral("Frm_DessinEchelle"));
    setWindowTitle(QStringLiteral("Mise aux dimensions de l'image."));
    setModal(false);
    // Montrée sans prendre le focus : les clics et les touches restent au canevas.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(6480), px(3060));
    // Fenêtre outil fixe, hors de la barre des tâches, au-dessus de toutes les fenêtres.
    DonneGenre(*this, {.cadre = CadreFenêtre::OutilFixe, .auDessus = true});

    auto* étiquetteMesurée = new QLabel(QStringLiteral("Dimension mesurée :"), this);
    étiquetteMesurée->setGeometry(enPixels(1680, 390, 1650, 285));
    m_mesurée = new QLineEdit(this);
    m_mesurée->setObjectName(QStringLiteral("Text1_0"));
    m_mesurée->setGeometry(enPixels(3360, 360, 795, 285));
    m_mesurée->setReadOnly(true);
    Fond(m_mesurée, couleurInterface);

    auto* étiquetteAdaptée = new QLabel(QStringLiteral("Dimension adaptée :"), this);
    étiquetteAdaptée->setGeometry(enPixels(1680, 930, 1650, 285));
    m_adaptée = new QLineEdit(this);
    m_adaptée->setObjectName(QStringLiteral("Text2_0"));
    m_adaptée->setGeometry(enPixels(3360, 900, 795, 285));

    m_valider = new QPushButton(QStringLiteral("Valider la nouvelle dimension"), this);
    m_valider->setObjectName(QStringLiteral("Command1_0"));
    m_valider->setGeometry(enPixels(60, 1440, 3130, 435));
    // Push buttons in a QDialog are auto-default, so Enter in the text box could also click one of
    // them on top of returnPressed.
    m_valider->setAutoDefault(false);
    m_terminer = new QPushButton(QStringLiteral("Terminer"), this);
    m_terminer->setObjectName(QStringLiteral("Command1_1"));
    m_terminer->setGeometry(enPixels(3300, 1440, 3130, 435));
    m_terminer->setAutoDefault(false);

    m_aide = new QPlainTextEdit(this);
    m_aide->setObjectName(QStringLiteral("Text3"));
    m_aide->setGeometry(enPixels(0, 1920, 6480, 1125));
    m_aide->setReadOnly(true);
    m_aide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_aide->setPlainText(TexteAide());
    Fond(m_aide, couleurInterface);

    // Without messages there is nothing to report a refusal with, so the box stays a plain
    // QLineEdit.
    if (messages) {
        auto* nombre =
            new BoîteNombre(*m_adaptée, ChampsÉchelle::Adaptée(), *messages, QStringLiteral("Vestrane."));
        // The number box reads and writes its last accepted value through these two callbacks, so
        // m_adaptéeGardée is the value restored after a refusal.
        nombre->gardée = [this] { return m_adaptéeGardée; };
        nombre->frappe = [this](const QString& texte) { m_adaptéeGardée = texte; };
    }
    // Entrée n'arrive ici que pour une dimension acceptée : la boîte de nombre arrête un
    // refus.
    connect(m_adaptée, &QLineEdit::returnPressed, this, &Frm_DessinEchelle::valideDimension);
    connect(m_valider, &QPushButton::clicked, this, &Frm_DessinEchelle::valideDimension);
    connect(m_terminer, &QPushButton::clicked, this, &QWidget::close);
    // Entrée sur un bouton l'appuie, comme Espace (dans la dimension adaptée, elle valide).
    EntréeAppuieLeBouton(*this);
}

void Frm_DessinEchelle::valideDimension()
{
    // Une dimension tapée sans Entrée compte ; une dimension refusée ne valide rien.
    if (!BoîteNombre::TermineToutes(*this))
        return;
    // Local copies, because the callback takes references and may rewrite either text. With no
    // callback both come back unchanged.
    QString mesurée = m_mesurée->text(), adaptée = m_adaptée->text();
    if (m_valide)
        m_valide(mesurée, adaptée);
    m_mesurée->setText(mesurée);
    m_adaptée->setText(adaptée);
    // The text coming back becomes the kept value as well; otherwise a later refusal would restore
    // the dimension from before this validation. The pointer is null when the box was built
    // without messages.
    if (BoîteNombre* nombre = BoîteNombre::De(m_adaptée)) {
        m_adaptéeGardée = adaptée;
        nombre->montre(adaptée);
    }
}

QString Frm_DessinEchelle::TexteAide()
{
    return QStringLiteral("Cliquer sur deux points successifs et représentatifs de la dimension à adapter dans le "
                          "dessin.\n"
                          "La longueur ainsi mésurée s'inscrit dans la fenêtre \"Dimension mesurée\" \n"
                          "Entrer la valeur correspondante souhaitée dans la fenêtre \"Dimension adaptée\" \n"
                          "Cliquer sur \"Valider\" pour adapter le dessin aux nouvelles dimensions.\n");
}

void Frm_DessinEchelle::ecritDimensionMesuree(const QString& texte)
{
    m_mesurée->setText(texte);
}

// Raising the flag before close() makes closeEvent skip m_termine. A second call returns at once,
// for instance when m_termine itself leads back here.
void Frm_DessinEchelle::fermeSansTerminer()
{
    if (m_fermée)
        return; // déjà en train de se fermer
    m_fermée = true;
    close();
}

// Runs twice for one Escape: first with m_fermée false, where close() leads to closeEvent, which
// sets the flag and calls m_termine; then again from QDialog::closeEvent, now with the flag true,
// where the base reject() really ends the dialog.
void Frm_DessinEchelle::reject()
{
    // La fermeture passe par elle une fois terminée (`QDialog::closeEvent`).
    if (m_fermée)
        QDialog::reject();
    else
        close();
}

void Frm_DessinEchelle::closeEvent(QCloseEvent* évènement)
{
    // The flag goes up before the callback, so that a close requested from inside m_termine finds
    // the window already closing.
    if (!m_fermée) {
        m_fermée = true;
        if (m_termine)
            m_termine();
    }
    QDialog::closeEvent(évènement);
}
