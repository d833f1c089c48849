// The tests' keyboard and pointer on a Wayland compositor (wlroots' virtual keyboard and
// virtual pointer): keys by their X key codes, through a real XKB keymap of the layout named,
// so that a key types what it types on that layout for a player, and the pointer moved and
// clicked at a place on the screen.
//   mirvak_wayland_input [--layout us,ru] [--group N] [--extent W,H] ACTION...
//   mirvak_wayland_input --hold: a keyboard and a pointer that stay until the compositor goes.
// The seat has a keyboard and a pointer only while some device is there: a client learns of a
// new one late, and the keys of a device made just for them reached nobody. A held pair keeps
// both there; the devices made for each action then only bring their keymap.
// ACTION: 37+24 (X key codes, pressed in turn and let go in reverse: Ctrl+Q), sym:alt+Cyrillic_i
// (the key that types that symbol on the layout, in its group and with Shift where it needs,
// and the modifiers named), move:X,Y (the pointer to that point of a screen of the extent's
// size), click:B, down:B, up:B (button 1, 2 or 3).
#include <virtual-keyboard-unstable-v1-client-protocol.h> // generated from the XML beside
#include <wlr-virtual-pointer-unstable-v1-client-protocol.h>

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

static struct wl_seat* seat;
static struct zwp_virtual_keyboard_manager_v1* keyboards;
static struct zwlr_virtual_pointer_manager_v1* pointers;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboards = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointers = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}
static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}
static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static struct wl_display* display;
static struct zwp_virtual_keyboard_v1* keyboard;
static struct xkb_state* state;
static struct zwlr_virtual_pointer_v1* pointer;

static void send_modifiers(void) {
    zwp_virtual_keyboard_v1_modifiers(
        keyboard, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
}

static void key(uint32_t code, int down) {
    // The protocol takes evdev codes; X key codes are those plus 8.
    zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code - 8,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    xkb_state_update_key(state, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    send_modifiers();
    // Each event reaches the compositor before the next: a press and its release in one batch
    // can be read as one by a loaded client.
    wl_display_roundtrip(display);
}

static struct xkb_context* context;

// A one-shot tool that exits on its first error, leaving the keymap and the connection to the
// process's end; the sanitizer build must not call that a leak of the game's.
int __lsan_is_turned_off(void);
int __lsan_is_turned_off(void) { return 1; }

static struct xkb_keymap* make_keymap(const char* layout, int group) {
    context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = {"evdev", "pc105", layout, "", ""};
    struct xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, 0);
    if (!keymap) {
        fprintf(stderr, "wayland_input: no keymap for the layout %s\n", layout);
        exit(2);
    }
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = strlen(text) + 1;
    char path[] = "/tmp/mirvak-keymap.XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size) {
        perror("wayland_input: keymap");
        exit(2);
    }
    unlink(path);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
    close(fd);
    free(text);
    state = xkb_state_new(keymap);
    xkb_state_update_mask(state, 0, 0, 0, 0, 0, (xkb_layout_index_t)group);
    send_modifiers();
    wl_display_roundtrip(display);
    return keymap;
}

// The key, group and level that type the symbol NAME of sym:[ctrl+][alt+][shift+]NAME; 0 for
// none.
static xkb_keycode_t find_symbol(struct xkb_keymap* keymap, const char* chord,
                                 xkb_layout_index_t* group, xkb_level_index_t* level) {
    while (strncmp(chord, "ctrl+", 5) == 0 || strncmp(chord, "alt+", 4) == 0 ||
           strncmp(chord, "shift+", 6) == 0)
        chord = strchr(chord, '+') + 1;
    const xkb_keysym_t wanted = xkb_keysym_from_name(chord, XKB_KEYSYM_NO_FLAGS);
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
         wanted != XKB_KEY_NoSymbol && code <= xkb_keymap_max_keycode(keymap); ++code)
        for (xkb_layout_index_t l = 0; l < xkb_keymap_num_layouts_for_key(keymap, code); ++l)
            for (xkb_level_index_t v = 0; v < 2; ++v) {
                const xkb_keysym_t* syms;
                if (xkb_keymap_key_get_syms_by_level(keymap, code, l, v, &syms) > 0 &&
                    syms[0] == wanted) {
                    *group = l;
                    *level = v;
                    return code;
                }
            }
    fprintf(stderr, "wayland_input: the layout has no key for %s\n", chord);
    return 0;
}

// sym:[ctrl+][alt+][shift+]NAME: the key of the symbol NAME found on any group and level of
// the keymap, pressed in that group, with Shift where the level needs it.
static int press_symbol(struct xkb_keymap* keymap, const char* chord, int group) {
    int ctrl = 0, alt = 0, shift = 0;
    for (;;) {
        if (strncmp(chord, "ctrl+", 5) == 0) ctrl = 1, chord += 5;
        else if (strncmp(chord, "alt+", 4) == 0) alt = 1, chord += 4;
        else if (strncmp(chord, "shift+", 6) == 0) shift = 1, chord += 6;
        else break;
    }
    const xkb_keysym_t wanted = xkb_keysym_from_name(chord, XKB_KEYSYM_NO_FLAGS);
    if (wanted == XKB_KEY_NoSymbol) {
        fprintf(stderr, "wayland_input: no symbol %s\n", chord);
        return 0;
    }
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap);
         ++code)
        for (xkb_layout_index_t l = 0; l < xkb_keymap_num_layouts_for_key(keymap, code); ++l)
            for (xkb_level_index_t level = 0; level < 2; ++level) {
                const xkb_keysym_t* syms;
                if (xkb_keymap_key_get_syms_by_level(keymap, code, l, level, &syms) < 1 ||
                    syms[0] != wanted)
                    continue;
                xkb_state_update_mask(state, 0, 0, 0, 0, 0, l);
                send_modifiers();
                if (ctrl) key(37, 1);
                if (alt) key(64, 1);
                if (shift || level == 1) key(50, 1);
                key(code, 1);
                key(code, 0);
                if (shift || level == 1) key(50, 0);
                if (alt) key(64, 0);
                if (ctrl) key(37, 0);
                xkb_state_update_mask(state, 0, 0, 0, 0, 0, (xkb_layout_index_t)group);
                send_modifiers();
                wl_display_roundtrip(display);
                return 1;
            }
    fprintf(stderr, "wayland_input: the layout has no key for %s\n", chord);
    return 0;
}

static uint32_t button_code(const char* b) {
    switch (atoi(b)) {
    case 2: return BTN_MIDDLE;
    case 3: return BTN_RIGHT;
    default: return BTN_LEFT;
    }
}

static void button(uint32_t code, int down) {
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), code,
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED
                                        : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_roundtrip(display);
}

int main(int argc, char** argv) {
    const char* layout = "us";
    int group = 0;
    unsigned width = 1024, height = 768;
    int first = 1;
    int hold = 0;
    if (argc > 1 && strcmp(argv[1], "--hold") == 0) hold = 1, first = 2;
    for (; first + 1 < argc; first += 2) {
        if (strcmp(argv[first], "--layout") == 0) layout = argv[first + 1];
        else if (strcmp(argv[first], "--group") == 0) group = atoi(argv[first + 1]);
        else if (strcmp(argv[first], "--extent") == 0) {
            if (sscanf(argv[first + 1], "%u,%u", &width, &height) != 2) return 2;
        } else break;
    }
    display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wayland_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !keyboards || !pointers) {
        fprintf(stderr, "wayland_input: the compositor has no virtual keyboard or pointer\n");
        return 1;
    }
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards, seat);
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers, seat);
    // A group set once the keyboard has typed reached the client too late for its keys: the
    // group of the first symbol to type is the keyboard's from the start.
    for (int i = first; i < argc; ++i)
        if (strncmp(argv[i], "sym:", 4) == 0) {
            struct xkb_context* probe_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
            struct xkb_rule_names names = {"evdev", "pc105", layout, "", ""};
            struct xkb_keymap* probe = xkb_keymap_new_from_names(probe_context, &names, 0);
            xkb_layout_index_t l = 0;
            xkb_level_index_t v = 0;
            if (probe && find_symbol(probe, argv[i] + 4, &l, &v)) group = (int)l;
            xkb_keymap_unref(probe);
            xkb_context_unref(probe_context);
            break;
        }
    struct xkb_keymap* keymap = make_keymap(layout, group);
    if (hold) {
        while (wl_display_dispatch(display) != -1) {
        }
        return 0;
    }
    for (int i = first; i < argc; ++i) {
        const char* a = argv[i];
        unsigned x, y;
        if (sscanf(a, "move:%u,%u", &x, &y) == 2) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
        } else if (strncmp(a, "sym:", 4) == 0) {
            if (!press_symbol(keymap, a + 4, group)) return 2;
        } else if (strncmp(a, "click:", 6) == 0) {
            button(button_code(a + 6), 1);
            button(button_code(a + 6), 0);
        } else if (strncmp(a, "down:", 5) == 0) {
            button(button_code(a + 5), 1);
        } else if (strncmp(a, "up:", 3) == 0) {
            button(button_code(a + 3), 0);
        } else {
            uint32_t codes[8];
            int n = 0;
            for (char* rest = (char*)a; *rest && n < 8;) {
                char* end;
                codes[n++] = (uint32_t)strtoul(rest, &end, 10);
                if (end == rest) {
                    fprintf(stderr, "wayland_input: not an action: %s\n", a);
                    return 2;
                }
                rest = *end == '+' ? end + 1 : end;
            }
            for (int k = 0; k < n; ++k) key(codes[k], 1);
            for (int k = n - 1; k >= 0; --k) key(codes[k], 0);
        }
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    xkb_state_unref(state);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    zwp_virtual_keyboard_manager_v1_destroy(keyboards);
    zwlr_virtual_pointer_manager_v1_destroy(pointers);
    wl_seat_destroy(seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
