/*
 * Edits one text of the plan in a small frameless dialog. Text enters through fixeTexte, which
 * converts its line breaks for the edit area and selects everything, and leaves through texte(),
 * which converts them back. The caller reads texte() after exec() reports acceptance.
 */
#include "editor/ui/frm_texte.h"

#include "core/ui/genre_fenetre.h"
#include "core/ui/saisie_fichier.h"
#include "editor/ui/twips_fenetres.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>

using FenêtresÉditeurUi::enPixels;
using FenêtresÉditeurUi::px;

Frm_Texte::Frm_Texte(QWidget* parent, Messages* messages)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Texte"));
    setWindowTitle(QStringLiteral("Traitement de texte"));
    setModal(true);
    // 3810 × 360 twips ; la zone de texte prend la place qui reste à droite du bouton.
    setFixedSize(px(3810), px(360) + 6);
    DonneGenre(*this, {CadreFenêtre::SansCadre});
    setBackgroundRole(QPalette::Window);

    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_ok->setToolTip(QStringLiteral("OK"));
    m_ok->setGeometry(0, 0, px(350), px(350) + 6);
    connect(m_ok, &QToolButton::clicked, this, &QDialog::accept);

    m_zone = new QPlainTextEdit(this);
    m_zone->setObjectName(QStringLiteral("RichTextBox1"));
    m_zone->setGeometry(px(360), px(30) - 2, px(3400), px(300) + 6);
    m_zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_zone->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves to the next control, so it cannot be typed into the text.
    m_zone->setTabChangesFocus(true);
    if (messages)
        RefuseCaractèresHorsFichier(*m_zone, *messages,
                                    {QStringLiteral("un texte du plan"), QStringLiteral("le fichier du dessin"),
                                     QStringLiteral("Vestrane")});
    m_zone->setFocus();
    // A starting text, all selected so that typing replaces it; a caller's own fixeTexte
    // overwrites it.
    fixeTexte(QStringLiteral("Entrez votre texte\r\n"));
}

void Frm_Texte::fixeTexte(const QString& texte)
{
    m_zone->setPlainText(VersZone(texte));
    // Tout sélectionné, le curseur au début : la première ligne reste en vue.
    QTextCursor curseur = m_zone->textCursor();
    // The anchor goes to the end and the cursor back to the start: for four characters, anchor 4
    // and position 0.
    curseur.movePosition(QTextCursor::End);
    curseur.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    m_zone->setTextCursor(curseur);
}

QString Frm_Texte::texte() const
{
    return DepuisZone(m_zone->toPlainText());
}

QString Frm_Texte::VersZone(const QString& texte)
{
    QString t = texte;
    // Pairs go first: if lone CRs were replaced before them, "A\r\nB" would become "A\n\nB", with
    // an extra empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

QString Frm_Texte::DepuisZone(const QString& texte)
{
    QString t = texte;
    // Expects bare LF, as toPlainText gives; an existing CR LF would come out as CR CR LF.
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}
