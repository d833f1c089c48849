// The drawing surface on a retained image: twips in, device pixels out, never blurred.
#pragma once

#include "core/surface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <unordered_map>

QColor ВQColor(Графический::Цвет цвет);
Графический::Цвет ИзQColor(const QColor& цвет);

class ПоверхностьQt final : public Графический::Поверхность {
  public:
    // фон is read anew at each use, as the window's face colour can change under us.
    ПоверхностьQt(std::function<QColor()> фон, QFont шрифт);

    // Resizes the image to a logical size at a device pixel ratio, keeping what was drawn;
    // false when both were already so. A new image is filled with the background only as it is
    // first used: the board's own first fill then writes each pixel once, not twice.
    bool Размер(QSize логический, qreal dpr);
    QSize ЛогическийРазмер() const { return логический_; }
    qreal ПлотностьПикселей() const { return dpr_; }
    // The image in device pixels: paint it onto the logical rectangle of ЛогическийРазмер().
    const QImage& Картинка() const {
        Подготовить();
        return картинка_;
    }
    // Called with the logical rectangle that each operation changed.
    std::function<void(const QRect&)> приИзменении;

    void Линия(float x1, float y1, float x2, float y2, Графический::Цвет цвет,
               Графический::Вид вид) override;
    void Точка(float x, float y, Графический::Цвет цвет) override;
    void ЦветТекста(Графический::Цвет цвет) override { цветТекста_ = ВQColor(цвет); }
    void Печать(std::int16_t значение) override;
    Графический::Цвет ЦветФона() override { return ИзQColor(фон_()); }
    void Очистить() override;
    void Картинка(Графический::Рисунок рисунок, float x1, float y1, float x2, float y2) override;

    // The device pixel a twip coordinate lands on.
    int Пиксель(float твипы) const;

  private:
    // Fills a new image with the background, once, before anything else reads or draws on it.
    void Подготовить() const;
    void Закрасить(const QRect& устройства, const QColor& цвет);
    const QImage& Штамп(std::int16_t значение);
    void Изменено(const QRect& устройства);
    // Blends a premultiplied stamp over the image with its top-left corner at где.
    void Наложить(const QImage& штамп, QPoint где);

    std::function<QColor()> фон_;
    QFont шрифт_;
    mutable QImage картинка_;
    mutable bool незаполнена_ = false;
    bool нарисовано_ = false; // something beyond the background since the last fill
    QSize логический_;
    qreal dpr_ = 1.0;
    QPoint текст_; // device pixels
    QColor цветТекста_ = Qt::black;
    // Each count drawn once per colour and pixel density, then only blended in: laying out the
    // text for every one of hundreds of open cells made a full repaint take milliseconds.
    std::unordered_map<std::uint64_t, QImage> штампы_;
    // The pictures likewise, per picture and size in device pixels.
    std::unordered_map<std::uint64_t, QImage> картинки_;
};
