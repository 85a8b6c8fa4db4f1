// Keeps what the user does while the program is still loading, and has it carried out, in order,
// once the program is ready: the page shows its window (or its form) from the HTML at once, before
// the program can answer. Loaded first, without waiting, so nothing comes before it.
//
// Held are clicks, key presses and typed text aimed at the page's own controls; links, the Tab
// key (the focus moves as always, so it is where the user put it) and keys with Ctrl, Alt or Meta
// (the browser's) go through at once. The program calls proporciaHeldInput.release() when it has
// taken over the page: each held click is made again on its element, each key dispatched again to
// its element, and where no handler of the program's took the key, its ordinary effect carried
// out: Enter or Space on a button, a radio button or a checkbox clicks it, an arrow moves between
// radio buttons, and in a text field a character, Enter, Backspace or Delete is typed and the
// arrows, Home and End move the caret. Each is carried out once.
//
// Where the start takes long enough to notice, the page says so until it is ready: the element
// with the id "starting-note" is shown, and the pointer is the busy one.
(() => {
  const slowAfterMs = 700;
  const held = [];
  let releasing = false;

  const isField = (element) => element instanceof HTMLTextAreaElement
    || (element instanceof HTMLInputElement && ['text', 'search', 'number', 'email', 'tel', 'url']
      .includes(element.type));
  const isOurs = (target) => target instanceof Element && target !== document.body
    && target !== document.documentElement && !target.closest('a[href]');
  const passesThrough = (event) => event.key === 'Tab' || event.ctrlKey || event.altKey
    || event.metaKey || ['Shift', 'Control', 'Alt', 'Meta', 'CapsLock'].includes(event.key);

  const hold = (event) => {
    if (releasing || !isOurs(event.target)) {
      return;
    }
    if (event.type === 'keydown' && passesThrough(event)) {
      return;
    }
    if (event.type === 'beforeinput' && !event.cancelable) {
      return;
    }
    event.preventDefault();
    event.stopImmediatePropagation();
    held.push(event);
  };
  for (const type of ['click', 'keydown', 'beforeinput']) {
    window.addEventListener(type, hold, true);
  }

  // Types text into a field at its selection, as the browser would: with the input events that
  // the program's undo history follows.
  const edit = (field, inputType, data, [from, to], text = data ?? '') => {
    if (field.readOnly || field.disabled) {
      return;
    }
    const before = new InputEvent('beforeinput', {
      inputType, data, bubbles: true, cancelable: true,
    });
    if (!field.dispatchEvent(before)) {
      return;
    }
    field.setRangeText(text, from, to, 'end');
    field.dispatchEvent(new InputEvent('input', { inputType, data, bubbles: true }));
  };

  const previousCharacter = (text, at) => (at >= 2 && /[\uDC00-\uDFFF]/.test(text[at - 1])
    && /[\uD800-\uDBFF]/.test(text[at - 2]) ? 2 : 1);

  const typeInField = (field, key) => {
    const from = field.selectionStart;
    const to = field.selectionEnd;
    const text = field.value;
    if (key === 'Backspace' || key === 'Delete') {
      if (from !== to) {
        edit(field, key === 'Backspace' ? 'deleteContentBackward' : 'deleteContentForward', null,
          [from, to]);
      } else if (key === 'Backspace' && from > 0) {
        edit(field, 'deleteContentBackward', null, [from - previousCharacter(text, from), from]);
      } else if (key === 'Delete' && to < text.length) {
        edit(field, 'deleteContentForward', null, [from, to + (text.codePointAt(to) > 0xFFFF
          ? 2 : 1)]);
      }
    } else if (key === 'Enter' && field instanceof HTMLTextAreaElement) {
      edit(field, 'insertLineBreak', null, [from, to], '\n');
    } else if ([...key].length === 1) {
      edit(field, 'insertText', key, [from, to]);
    } else if (['ArrowLeft', 'ArrowRight', 'Home', 'End'].includes(key)) {
      let at = { ArrowLeft: from, ArrowRight: to, Home: 0, End: text.length }[key];
      if (from === to && key === 'ArrowLeft' && at > 0) {
        at -= previousCharacter(text, at);
      } else if (from === to && key === 'ArrowRight' && at < text.length) {
        at += text.codePointAt(at) > 0xFFFF ? 2 : 1;
      }
      field.setSelectionRange(at, at);
    }
  };

  const moveAmongRadios = (radio, step) => {
    const group = [...document.querySelectorAll('input[type="radio"]')]
      .filter((other) => other.name === radio.name && other.form === radio.form && !other.disabled);
    const next = group[(group.indexOf(radio) + step + group.length) % group.length];
    next.focus();
    next.click();
  };

  const pressKey = (event) => {
    const target = event.target;
    const again = new KeyboardEvent('keydown', {
      key: event.key, code: event.code, shiftKey: event.shiftKey, bubbles: true, cancelable: true,
    });
    if (!target.isConnected || !target.dispatchEvent(again)) {
      return;
    }
    if (isField(target)) {
      // The selection the key met, the field's own since.
      typeInField(target, event.key);
    } else if (target instanceof HTMLInputElement && target.type === 'radio'
      && ['ArrowDown', 'ArrowRight', 'ArrowUp', 'ArrowLeft'].includes(event.key)) {
      moveAmongRadios(target, ['ArrowDown', 'ArrowRight'].includes(event.key) ? 1 : -1);
    } else if ((event.key === 'Enter' || event.key === ' ')
      && (target instanceof HTMLButtonElement
        || (target instanceof HTMLInputElement && ['radio', 'checkbox'].includes(target.type)))) {
      target.click();
    }
  };

  const carryOut = (event) => {
    if (event.type === 'click') {
      if (event.target.isConnected) {
        event.target.click();
      }
    } else if (event.type === 'keydown') {
      pressKey(event);
    } else if (isField(event.target)) {
      // Text typed on a screen keyboard, which sends no key that says what it types.
      const field = event.target;
      if (event.inputType === 'deleteContentBackward') {
        typeInField(field, 'Backspace');
      } else if (event.inputType === 'deleteContentForward') {
        typeInField(field, 'Delete');
      } else if (event.inputType.startsWith('insert')) {
        const lineBreak = ['insertLineBreak', 'insertParagraph'].includes(event.inputType);
        edit(field, event.inputType, event.data, [field.selectionStart, field.selectionEnd],
          lineBreak ? '\n' : event.data ?? '');
      }
    }
  };

  const slow = setTimeout(() => {
    document.documentElement.classList.add('starting-slowly');
    const note = document.getElementById('starting-note');
    if (note) {
      note.hidden = false;
    }
  }, slowAfterMs);

  window.proporciaHeldInput = {
    release() {
      if (releasing) {
        return;
      }
      releasing = true;
      clearTimeout(slow);
      document.documentElement.classList.remove('starting-slowly');
      const note = document.getElementById('starting-note');
      if (note) {
        note.hidden = true;
      }
      for (const type of ['click', 'keydown', 'beforeinput']) {
        window.removeEventListener(type, hold, true);
      }
      for (const event of held.splice(0)) {
        carryOut(event);
      }
    },
  };
})();
