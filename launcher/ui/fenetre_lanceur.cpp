#include "launcher/ui/fenetre_lanceur.h"

#include <QLabel>
#include <QVBoxLayout>

Frm_Lanceur::Frm_Lanceur(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Vestrane"));
    auto* disposition = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Vestrane — lanceur de la suite"), this);
    titre->setAlignment(Qt::AlignCenter);
    disposition->addWidget(titre);
    resize(640, 400);
}
