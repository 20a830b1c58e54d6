#pragma once
// Le contraste de l'invite d'une boîte vide (« Rechercher », « sans site »), lu dans l'image
// de la boîte telle qu'elle se peint : la place de son texte, sans son cadre ni, quand elle
// a le focus, le curseur (au début ou à la fin de la place, selon l'alignement).

#include "pixels_test.h"

#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

// `artefact` : le nom de l'image de l'invite gardée parmi les artefacts des essais (rien :
// pas d'image).
inline double ContrasteDeLInvite(QLineEdit& boîte, const QString& artefact = {})
{
    QStyleOptionFrame option;
    option.initFrom(&boîte);
    option.rect = boîte.rect();
    option.lineWidth = boîte.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &boîte);
    QRect texte = boîte.style()->subElementRect(QStyle::SE_LineEditContents, &option, &boîte).adjusted(1, 1, -1, -1);
    if (boîte.hasFocus()) {
        const QRect curseur = boîte.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (curseur.center().x() < texte.center().x())
            texte.setLeft(curseur.right() + 2);
        else
            texte.setRight(curseur.left() - 2);
    }
    const QImage image = boîte.grab().toImage();
    if (!artefact.isEmpty()) {
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        image.copy(texte).save(QStringLiteral(OMBRELIS_ARTEFACTS "/") + artefact);
    }
    return ContrasteDuTexte(image, texte);
}
